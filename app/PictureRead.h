// A picture file read and decoded into a canvas-library bitmap on a helper thread, so that the
// start's next steps run meanwhile; the start takes the result at its own step. Made, taken and
// ended on the main thread; Take is called at most once. Win32.
#pragma once

#include <string>

#include "platform/HelperThread.h"

class IBitmap;

class CPictureRead {
 public:
  enum class Outcome {
    kNoBitmap,    // there was no bitmap to load into: nothing was read
    kNotOpened,   // the file could not be opened or read (or is empty)
    kNotDecoded,  // its bytes are no picture the bitmap loads
    kLoaded,
  };

  // Starts reading path into bitmap, which is taken over (null: kNoBitmap).
  CPictureRead(IBitmap* bitmap, const char* path);
  // Waits for the reading; releases a bitmap that was not taken.
  ~CPictureRead();
  CPictureRead(const CPictureRead&) = delete;
  CPictureRead& operator=(const CPictureRead&) = delete;

  // Waits for the reading and throws what it threw. On kLoaded *bitmap is the loaded bitmap
  // (the caller's from then on), otherwise null (the bitmap is released).
  Outcome Take(IBitmap** bitmap);
  const char* Path() const { return m_Path.c_str(); }

 private:
  // On the helper thread: the whole file into memory, the bitmap loaded from it, the memory
  // freed.
  void Read();

  IBitmap* m_Bitmap;
  const std::string m_Path;
  Outcome m_Outcome = Outcome::kNoBitmap;
  CHelperThread m_Reading;  // last: started once the members above are set, joined first
};
