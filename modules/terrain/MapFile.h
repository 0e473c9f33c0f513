// Our map files, read by the Terrain stand-in and written by the map generator. Portable.
// Layouts (little-endian; docs/world.md):
//
// Map file:  "ZOMP", version u32 (1), width u32, height u32 (tiles, 1..kMaxMapTiles each),
//            tile width u32, tile height u32 (kMinTile..kMaxTile), kinds u32 (1..kMaxKinds),
//            kinds x {image char[32] (file in the grid folder, NUL padded), colour u16 (5-6-5,
//            drawn where the image is missing), reserved u16}, ground layer (width x height
//            kind indexes, row by row), overlay layer (the same; kNoTile where empty).
// AI file:   "ZOAI", version u32 (1), width u32, height u32, width x height bytes (0: open,
//            else blocked).
// World map: an image file (BMP or TGA) of the whole map, shown in the mini-map's place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kMapFileVersion = 1;
constexpr uint32_t kMaxMapTiles = 1024;
constexpr uint32_t kMinTile = 8;
constexpr uint32_t kMaxTile = 256;
constexpr uint32_t kMaxKinds = 64;
constexpr size_t kTileImageNameSize = 32;
constexpr uint8_t kNoTile = 0xFF;

struct TileKind {
  std::string image;
  uint16_t colour;
};

struct MapLayers {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t tileWidth = 0;
  uint32_t tileHeight = 0;
  std::vector<TileKind> kinds;
  std::vector<uint8_t> ground;
  std::vector<uint8_t> overlay;
};

// Reads a map file; false with *error (a literal) when it is not one.
bool ParseMapFile(const uint8_t* data, size_t size, MapLayers* map, const char** error);
// Reads an AI file for a map of width x height tiles; false when it is not one of that size.
bool ParseAiFile(const uint8_t* data, size_t size, uint32_t width, uint32_t height,
                 std::vector<uint8_t>* blocked);

// The writers of the map generator.
std::vector<uint8_t> WriteMapFile(const MapLayers& map);
std::vector<uint8_t> WriteAiFile(uint32_t width, uint32_t height,
                                 const std::vector<uint8_t>& blocked);
