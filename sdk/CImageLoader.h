// The toolkit's image cache: loads an image file once into an Easel bitmap and keeps it (and
// failures) by path. A singleton of Panes.dll.
#pragma once

#include <cstdint>

#include "sdk/PanesApi.h"

class IBitmap;

class PANES_API CImageLoader {
 public:
  // The loader singleton (never null).
  static CImageLoader* GetInstance();

  // The bitmap of the image file at path, or null when it cannot be read or decoded. The loader
  // keeps ownership; asking for the same path again returns the same answer without reading.
  IBitmap* LoadImageA(const char* path);
  // Number of paths answered so far.
  int32_t CachedCount();

 private:
  CImageLoader();
  ~CImageLoader();
  CImageLoader(const CImageLoader&) = delete;
  CImageLoader& operator=(const CImageLoader&) = delete;

  struct State;
  State* m_State;
};
