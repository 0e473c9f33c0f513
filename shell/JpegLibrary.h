// The JPEG library ijl15.dll as the screenshot uses it: loaded from the program's folder on first
// use and kept for the life of the process, its three operations resolved by ordinal.
#pragma once

#include "sdk/JpegLibrary.h"

struct JpegLibraryCalls {
  JpegInitFn init = nullptr;
  JpegFreeFn free = nullptr;
  JpegRunFn run = nullptr;
  bool Complete() const { return init != nullptr && free != nullptr && run != nullptr; }
};

// Called by SaveFrameAsJpeg: the library's operations; incomplete (all null) when ijl15.dll or
// one of its ordinals is missing.
const JpegLibraryCalls& JpegLibrary();
