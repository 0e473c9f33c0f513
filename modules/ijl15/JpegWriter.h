// The encoder behind ijl15.dll: one properties record's source pixels written as a JPEG file.
#pragma once

#include <cstdint>

struct JpegCoreProperties;

// Checks the record's source and target and writes the file; a JpegResult.
int32_t WriteJpegFile(const JpegCoreProperties& properties);
