// The JPEG library ijl15.dll, reached by ordinal: 2 initialises a properties record, 5 runs an
// operation on it, 3 ends it. The record's layout is fixed: the
// program fills it and the library reads it.
#pragma once

#include <cstddef>
#include <cstdint>

enum JpegColour : int32_t {
  kJpegColourUnknown = 0,
  kJpegColourRgb = 1,
  kJpegColourBgr = 2,
  kJpegColourYCbCr = 3,
};

enum JpegSubsampling : int32_t {
  kJpegSubsampleNone = 0,  // 4:4:4
  kJpegSubsample411 = 1,   // chroma at half width and half height
};

enum JpegOperation : int32_t {
  kJpegWriteWholeImage = 8,  // encode the source pixels into the target file
};

enum JpegResult : int32_t {
  kJpegOk = 0,
  kJpegBadArgument = -1,     // null record, or a record that was not initialised
  kJpegBadOperation = -2,    // an operation the library does not run
  kJpegBadSource = -3,       // missing pixels, sizes or channels that do not fit
  kJpegBadTarget = -4,       // missing file name, target not 3-channel YCbCr, quality not 1-100
  kJpegCannotWrite = -5,     // the file could not be written
};

struct JpegCoreProperties {
  uint32_t size;  // sizeof(JpegCoreProperties), set by ordinal 2
  // Source pixels: rows top first, each width * channels bytes followed by padBytes.
  const uint8_t* dibBytes;
  int32_t dibWidth;
  int32_t dibHeight;
  int32_t dibPadBytes;
  int32_t dibChannels;
  int32_t dibColour;  // JpegColour: kJpegColourBgr or kJpegColourRgb
  // Target file.
  const char* jpgFile;
  int32_t jpgWidth;
  int32_t jpgHeight;
  int32_t jpgChannels;
  int32_t jpgColour;       // JpegColour: kJpegColourYCbCr
  int32_t jpgSubsampling;  // JpegSubsampling
  int32_t jpgQuality;      // 1-100
};
static_assert(sizeof(JpegCoreProperties) == 56, "properties record size");
static_assert(offsetof(JpegCoreProperties, dibBytes) == 4 &&
                  offsetof(JpegCoreProperties, dibColour) == 24 &&
                  offsetof(JpegCoreProperties, jpgFile) == 28 &&
                  offsetof(JpegCoreProperties, jpgQuality) == 52,
              "properties record layout");

constexpr int kJpegInitOrdinal = 2;
constexpr int kJpegFreeOrdinal = 3;
constexpr int kJpegRunOrdinal = 5;

// Ordinal 2: zeroes the record and marks it initialised; ordinal 5: runs operation on an
// initialised record; ordinal 3: ends the record (operations on it fail until it is initialised
// again). Each returns a JpegResult.
using JpegInitFn = int32_t (*)(JpegCoreProperties* properties);
using JpegFreeFn = int32_t (*)(JpegCoreProperties* properties);
using JpegRunFn = int32_t (*)(JpegCoreProperties* properties, int32_t operation);
