// A session file written back as its readable source (the format of SessionScript.h), so that a
// recording can be read, cut and edited: one line a frame, the known world messages field by
// field (uids, numbers, NUL-padded names), everything else as u32 and u8 fields. Compiling the
// text gives back the file's bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace worldgen {

// The source text of a session file; false with *error for a file that is not a session or
// holds a malformed frame (it names the frame's offset).
bool DumpSession(const std::vector<uint8_t>& file, std::string* text, std::string* error);

}  // namespace worldgen
