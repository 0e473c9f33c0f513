// libFuzzer target: the map view's readers of a map's files, the map file and its AI file (for
// the size the AI header names, and for the map's own size when the input reads as a map).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modules/terrain/MapFile.h"

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// A parsed map holds whole layers of kind indexes in range (the overlay may be empty).
void CheckMap(const MapLayers& map) {
  const size_t cells = static_cast<size_t>(map.width) * map.height;
  if (map.kinds.empty() || map.kinds.size() > kMaxKinds || map.ground.size() != cells ||
      map.overlay.size() != cells)
    __builtin_trap();
  for (size_t i = 0; i < cells; ++i) {
    if (map.ground[i] >= map.kinds.size()) __builtin_trap();
    if (map.overlay[i] >= map.kinds.size() && map.overlay[i] != kNoTile) __builtin_trap();
  }
}

void ParseAi(const uint8_t* data, size_t size, uint32_t width, uint32_t height) {
  std::vector<uint8_t> blocked;
  if (ParseAiFile(data, size, width, height, &blocked) &&
      blocked.size() != static_cast<size_t>(width) * height)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MapLayers map;
  const char* error = nullptr;
  if (ParseMapFile(data, size, &map, &error)) {
    CheckMap(map);
    ParseAi(data, size, map.width, map.height);
  } else if (error == nullptr) {
    __builtin_trap();  // a refusal always says why
  }
  if (size >= 16) ParseAi(data, size, ReadU32(data + 8), ReadU32(data + 12));
  return 0;
}
