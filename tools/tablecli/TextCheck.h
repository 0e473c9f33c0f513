// Plausibility checks on the bytes the tool reads, so that it refuses what it cannot have been
// given instead of writing or showing garbage. The CSE format carries no checksum: a file cut
// short unscrambles with the wrong key, which these checks notice by the bytes it leaves.
#pragma once

#include <string>

namespace tablecli {

// The line (from 1) that holds the byte at offset.
int LineAt(const std::string& text, size_t offset);

// True when text is what an unscrambled CSE holds: every line ends with CR LF (the last one
// included), no NUL or other control byte but tab, no line over 8190 bytes, valid code page
// 936. Otherwise false with *reason naming the first line at fault.
bool IsCseText(const std::string& text, std::string* reason);

// True when text reads as plain table text (lines ended by LF, no control byte but tab, CR
// and LF, code page 936 or UTF-8): what a CSV file holds.
bool IsPlainText(const std::string& text);

// True when text holds at least one multi-byte UTF-8 character and is valid UTF-8 throughout;
// *line is then the line of the first such character.
bool HoldsUtf8Text(const std::string& text, int* line);

}  // namespace tablecli
