/*
 * Turns map and AI files from bytes into layers and back. The parsers check the magic, the version
 * and the exact size that the header implies before they read a cell, and they fill the caller's
 * output only once all checks have passed. The writers emit the same field order but check
 * nothing. Numbers are put together byte by byte, which works whatever the host's byte order and
 * alignment.
 */
#include "modules/terrain/MapFile.h"

#include <cstring>

namespace {

constexpr size_t kMapHeaderSize = 4 + 6 * 4;
// The 4 bytes after the name are the colour (2) and the reserved field (2).
constexpr size_t kKindSize = kTileImageNameSize + 4;
constexpr size_t kAiHeaderSize = 4 + 3 * 4;

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

bool Fail(const char** error, const char* text) {
  if (error != nullptr) *error = text;
  return false;
}

// The view indexes its tiles and kinds with these bytes directly, so an index past the table has
// to be refused here. kNoTile (255) lies above kMaxKinds (64) and can't be mistaken for a real
// kind.
bool LayerIndexesValid(const std::vector<uint8_t>& layer, size_t kinds, bool emptyAllowed) {
  for (uint8_t index : layer)
    if (index >= kinds && !(emptyAllowed && index == kNoTile)) return false;
  return true;
}

}  // namespace

bool ParseMapFile(const uint8_t* data, size_t size, MapLayers* map, const char** error) {
  if (data == nullptr || size < kMapHeaderSize || std::memcmp(data, "ZOMP", 4) != 0)
    return Fail(error, "not a map file");
  if (ReadU32(data + 4) != kMapFileVersion) return Fail(error, "unknown map file version");
  MapLayers read;
  read.width = ReadU32(data + 8);
  read.height = ReadU32(data + 12);
  read.tileWidth = ReadU32(data + 16);
  read.tileHeight = ReadU32(data + 20);
  const uint32_t kinds = ReadU32(data + 24);
  if (read.width < 1 || read.width > kMaxMapTiles || read.height < 1 ||
      read.height > kMaxMapTiles)
    return Fail(error, "map size out of range");
  if (read.tileWidth < kMinTile || read.tileWidth > kMaxTile || read.tileHeight < kMinTile ||
      read.tileHeight > kMaxTile)
    return Fail(error, "tile size out of range");
  if (kinds < 1 || kinds > kMaxKinds) return Fail(error, "tile kinds out of range");
  const size_t cells = static_cast<size_t>(read.width) * read.height;
  // The range checks above bound the sum, so it can't overflow. A 10 x 5 map of 2 kinds must have
  // 28 + 2 * 36 + 2 * 50 = 200 bytes.
  if (size != kMapHeaderSize + kinds * kKindSize + 2 * cells)
    return Fail(error, "map file size does not match its header");
  const uint8_t* at = data + kMapHeaderSize;
  for (uint32_t i = 0; i < kinds; ++i, at += kKindSize) {
    const char* name = reinterpret_cast<const char*>(at);
    // A name that fills all 32 bytes has no NUL; its length is then the whole field, and the read
    // doesn't run on into the colour.
    const void* end = std::memchr(name, '\0', kTileImageNameSize);
    const size_t length = end != nullptr ? static_cast<const char*>(end) - name : kTileImageNameSize;
    const uint16_t colour = static_cast<uint16_t>(at[kTileImageNameSize] |
                                                  (at[kTileImageNameSize + 1] << 8));
    read.kinds.push_back(TileKind{std::string(name, length), colour});
  }
  read.ground.assign(at, at + cells);
  read.overlay.assign(at + cells, at + 2 * cells);
  // Only the overlay may hold kNoTile: each ground cell must name a real kind.
  if (!LayerIndexesValid(read.ground, kinds, false) ||
      !LayerIndexesValid(read.overlay, kinds, true))
    return Fail(error, "tile index out of range");
  *map = std::move(read);
  return true;
}

bool ParseAiFile(const uint8_t* data, size_t size, uint32_t width, uint32_t height,
                 std::vector<uint8_t>* blocked) {
  if (data == nullptr || size < kAiHeaderSize || std::memcmp(data, "ZOAI", 4) != 0) return false;
  // The view indexes the blocked cells with the map's own width, so a file for another size is
  // refused.
  if (ReadU32(data + 4) != kMapFileVersion || ReadU32(data + 8) != width ||
      ReadU32(data + 12) != height)
    return false;
  const size_t cells = static_cast<size_t>(width) * height;
  if (size != kAiHeaderSize + cells) return false;
  blocked->assign(data + kAiHeaderSize, data + size);
  return true;
}

std::vector<uint8_t> WriteMapFile(const MapLayers& map) {
  std::vector<uint8_t> out = {'Z', 'O', 'M', 'P'};
  PutU32(out, kMapFileVersion);
  for (uint32_t value : {map.width, map.height, map.tileWidth, map.tileHeight,
                         static_cast<uint32_t>(map.kinds.size())})
    PutU32(out, value);
  for (const TileKind& kind : map.kinds) {
    char name[kTileImageNameSize] = {};
    // At most 31 bytes go into the zeroed array, so the written name ends in a NUL; a longer one
    // is cut.
    std::memcpy(name, kind.image.data(), kind.image.size() < sizeof name - 1 ? kind.image.size()
                                                                          : sizeof name - 1);
    out.insert(out.end(), name, name + sizeof name);
    out.push_back(static_cast<uint8_t>(kind.colour));
    out.push_back(static_cast<uint8_t>(kind.colour >> 8));
    out.push_back(0);
    out.push_back(0);
  }
  out.insert(out.end(), map.ground.begin(), map.ground.end());
  out.insert(out.end(), map.overlay.begin(), map.overlay.end());
  return out;
}

std::vector<uint8_t> WriteAiFile(uint32_t width, uint32_t height,
                                 const std::vector<uint8_t>& blocked) {
  std::vector<uint8_t> out = {'Z', 'O', 'A', 'I'};
  for (uint32_t value : {kMapFileVersion, width, height}) PutU32(out, value);
  out.insert(out.end(), blocked.begin(), blocked.end());
  return out;
}
