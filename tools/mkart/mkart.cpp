// Generates the game's art at build time from the descriptions in this folder.
// Usage: mkart KIND OUT, KIND one of icon (.ico), chatmask, chatbk, flags (.bmp), hand (.tga).
#include <cstdio>
#include <cstring>

#include "tools/mkart/Art.h"
#include "tools/mkart/ArtFiles.h"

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
};

}  // namespace

int main(int argc, char** argv) {
  for (const Kind& kind : kKinds) {
    if (argc != 3 || std::strcmp(argv[1], kind.name) != 0) continue;
    if (mkart::WriteBytes(argv[2], kind.store(kind.make()))) return 0;
    std::fprintf(stderr, "mkart: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(stderr, "usage: mkart icon|chatmask|chatbk|hand|flags OUT\n");
  return 2;
}
