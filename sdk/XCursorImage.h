// The picture of a toolkit cursor. Owned by its cursor.
#pragma once

#include <cstdint>

class XCursorImage {
 public:
  // Size in pixels.
  virtual int32_t GetWidth() = 0;
  virtual int32_t GetHeight() = 0;

 protected:
  ~XCursorImage() = default;
};
