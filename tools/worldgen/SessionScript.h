// A session written as text (data/session/*.txt), one frame a line:
//   WAIT CLASS KIND : FIELD...
// WAIT is the delay in ms after the frame before. Fields, little-endian:
//   u8:N u16:N u32:N i32:N      numbers (decimal or 0x hex)
//   uid:LOW:HIGH                a 64-bit uid, low half first
//   text:"..."                  the text's CP936 bytes, no NUL
//   textz:N:"..."               the text in an N-byte field, NUL padded (cut at N - 1 bytes)
//   zero:N                      N zero bytes
// '#' starts a comment outside quotes.
#pragma once

#include <string>
#include <vector>

namespace worldgen {

// The session file's bytes; false with *error (naming the line) for a bad line.
bool ReadSessionSource(const std::string& text, std::vector<uint8_t>* file, std::string* error);

}  // namespace worldgen
