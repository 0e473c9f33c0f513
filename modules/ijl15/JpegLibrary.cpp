// The ordinal exports of ijl15.dll. The library keeps nothing of its own between operations:
// a record is initialised when its size field holds the record's size. Every run and every end
// of a record is a line of the module log.
#include <cstring>

#include "modules/common/StandIn.h"
#include "modules/ijl15/JpegWriter.h"
#include "sdk/JpegLibrary.h"

extern "C" {

int32_t JpegInit(JpegCoreProperties* properties) {
  if (properties == nullptr) return kJpegBadArgument;
  std::memset(properties, 0, sizeof *properties);
  properties->size = sizeof *properties;
  return kJpegOk;
}

int32_t JpegFree(JpegCoreProperties* properties) {
  const int32_t result = properties == nullptr || properties->size != sizeof *properties
                             ? kJpegBadArgument
                             : kJpegOk;
  if (result == kJpegOk) properties->size = 0;
  standin::Record("end ijl15 result=%d", result);
  return result;
}

int32_t JpegRun(JpegCoreProperties* properties, int32_t operation) {
  if (properties == nullptr || properties->size != sizeof *properties) return kJpegBadArgument;
  if (operation != kJpegWriteWholeImage) return kJpegBadOperation;
  const int32_t result = WriteJpegFile(*properties);
  standin::Record("write ijl15 %dx%d quality=%d subsampling=%d result=%d", properties->jpgWidth,
                  properties->jpgHeight, properties->jpgQuality, properties->jpgSubsampling,
                  result);
  return result;
}

}  // extern "C"
