// The tile kinds of the sample maps (data/maps/tiles.txt): one line each,
//   name image red green blue pattern [overlay]
// pattern: plain, noise, waves, bricks, cobbles, tree, rock, flowers, roof. Overlay tiles are
// drawn over the ground: their background is the colour key.
#pragma once

#include <map>
#include <string>

#include "tools/worldgen/Picture.h"

namespace worldgen {

struct TileSpec {
  std::string name;
  std::string image;
  Rgb colour;
  std::string pattern;
  bool overlay = false;
};

// The kinds by name; false with *error for a bad line.
bool ReadTiles(const std::string& text, std::map<std::string, TileSpec>* tiles, std::string* error);
// The tile's picture, size x size pixels.
Picture PaintTile(const TileSpec& spec, int size);

}  // namespace worldgen
