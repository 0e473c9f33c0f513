// A sample map described in a few drawing commands (data/maps/*.txt), one a line:
//   files MAP AI MINIMAP WORLDMAP    the file names the map-information table uses
//   size WIDTH HEIGHT TILE            tiles across and down, tile size in pixels
//   rate N                            map pixels per mini-map pixel
//   kinds NAME...                     the tile kinds used, from tiles.txt
//   fill KIND | rect KIND X0 Y0 X1 Y1 | circle KIND X Y R | line KIND X0 Y0 X1 Y1 W
//                                     the ground layer (tile coordinates, ends exclusive)
//   scatter KIND CHANCE SEED ON       overlay KIND on CHANCE of the ON ground tiles
//   orect KIND X0 Y0 X1 Y1            overlay KIND over a rectangle
//   block KIND...                     ground or overlay kinds that cannot be walked on
#pragma once

#include <map>
#include <string>
#include <vector>

#include "modules/terrain/MapFile.h"
#include "tools/worldgen/Tiles.h"

namespace worldgen {

struct MapSource {
  std::string mapFile, aiFile, miniMapFile, worldMapFile;
  int rate = 20;
  MapLayers layers;
  std::vector<uint8_t> blocked;
};

// False with *error (naming the line) for a bad command.
bool ReadMapSource(const std::string& text, const std::map<std::string, TileSpec>& tiles,
                   MapSource* map, std::string* error);
// The whole map at 1/rate scale in the ground colours, overlays dotted in.
Picture MiniMapPicture(const MapSource& map, const std::map<std::string, TileSpec>& tiles);
// The world overview: the map fitted into size x size pixels.
Picture WorldMapPicture(const MapSource& map, const std::map<std::string, TileSpec>& tiles,
                        int size);

}  // namespace worldgen
