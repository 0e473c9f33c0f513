// datagen [--base GAMEFOLDER] [--scale F] OUTFOLDER
// Writes a full-size synthetic game data set (20,000 goods, 5,000 monsters, 500 maps, ...)
// into OUTFOLDER\Data; --base copies the files it does not generate from another game folder
// first (the sample data); --scale multiplies every count. Exit status 0, 1 failure, 2 usage.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/datagen/SyntheticData.h"

int main(int argc, char** argv) {
  std::string base, out;
  double scale = 1.0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--base") == 0 && i + 1 < argc) {
      base = argv[++i];
    } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
      scale = std::atof(argv[++i]);
    } else if (out.empty() && argv[i][0] != '-') {
      out = argv[i];
    } else {
      out.clear();
      break;
    }
  }
  if (out.empty() || scale <= 0) {
    std::fputs("usage: datagen [--base GAMEFOLDER] [--scale F] OUTFOLDER\n", stderr);
    return 2;
  }
  std::string error;
  const SyntheticSizes sizes = SyntheticSizes().Scaled(scale);
  if (!WriteSyntheticData(out, base, sizes, &error)) {
    std::fprintf(stderr, "datagen: %s\n", error.c_str());
    return 1;
  }
  std::printf("datagen: %d goods, %d monsters, %d maps in %s\n", sizes.Goods(), sizes.monsters,
              sizes.maps, out.c_str());
  return 0;
}
