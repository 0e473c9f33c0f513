// The play-time notice of the info line: the server's raw text with its "remaining time" marker
// turned into the sentence that the text's separator stands for.
#pragma once

#include <cstddef>

// Longest notice text, read from the raw text and written to the result.
constexpr size_t kNoticeTextMax = 511;

// Called by the play-time command: reads at most kNoticeTextMax bytes of raw and writes the
// notice into out (outSize bytes, at most kNoticeTextMax characters, always terminated); both
// limits cut on whole code page 936 characters. The first marker "剩余时长" becomes the
// free-time sentence when the text holds a ",", else the promotion sentence when it holds a
// ";", else "充值剩余时长"; the first of that separator is then removed. A text without the
// marker is kept as it is.
void FormatPlayTimeNotice(const char* raw, char* out, size_t outSize);
