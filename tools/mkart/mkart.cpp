// Generates the game's art at build time from the descriptions in this folder.
// Usage: mkart KIND OUT, KIND one of icon (.ico), chatmask, chatbk, flags, the frame's frame,
// frameoutline, closebutton, closepressed, maxbutton, maxpressed, minbutton, minpressed,
// buttonhit (.bmp), hand (.tga).
#include <cstdio>
#include <cstring>

#include "tools/mkart/Art.h"
#include "tools/mkart/ArtFiles.h"
#include "tools/mkart/FrameArt.h"

namespace {

struct Kind {
  const char* name;
  mkart::Picture (*make)();
  mkart::Bytes (*store)(const mkart::Picture&);
};

constexpr Kind kKinds[] = {
    {"icon", mkart::MakeIcon, mkart::IcoFile},
    {"chatmask", mkart::MakeChatMask, mkart::BmpFile},
    {"chatbk", mkart::MakeChatBackground, mkart::BmpFile},
    {"hand", mkart::MakeHandCursor, mkart::TgaFile},
    {"flags", mkart::MakeFlagsOverlay, mkart::BmpFile},
    {"frame", mkart::MakeFrame, mkart::BmpFile},
    {"frameoutline", mkart::MakeFrameOutline, mkart::BmpFile},
    {"closebutton", mkart::MakeCloseButton, mkart::BmpFile},
    {"closepressed", mkart::MakeCloseButtonPressed, mkart::BmpFile},
    {"maxbutton", mkart::MakeMaximizeButton, mkart::BmpFile},
    {"maxpressed", mkart::MakeMaximizeButtonPressed, mkart::BmpFile},
    {"minbutton", mkart::MakeMinimizeButton, mkart::BmpFile},
    {"minpressed", mkart::MakeMinimizeButtonPressed, mkart::BmpFile},
    {"buttonhit", mkart::MakeButtonHitSize, mkart::BmpFile},
};

}  // namespace

int main(int argc, char** argv) {
  for (const Kind& kind : kKinds) {
    if (argc != 3 || std::strcmp(argv[1], kind.name) != 0) continue;
    if (mkart::WriteBytes(argv[2], kind.store(kind.make()))) return 0;
    std::fprintf(stderr, "mkart: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(stderr, "usage: mkart KIND OUT, KIND one of");
  for (const Kind& kind : kKinds) std::fprintf(stderr, " %s", kind.name);
  std::fprintf(stderr, "\n");
  return 2;
}
