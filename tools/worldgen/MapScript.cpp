/*
 * Reads a map drawn by text commands into tile layers, and paints reduced pictures of the result.
 * ReadMapSource hands each line to one Builder, which changes the MapSource at once, so order
 * counts: size and kinds come before any drawing, and later drawings cover earlier ones. When the
 * lines are done, Finish derives the blocked cells from both layers. Cells hold positions in the
 * kinds list, with kNoTile marking an empty overlay cell. The picture functions need a map read
 * this way and sample one cell for each pixel.
 */
#include "tools/worldgen/MapScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace worldgen {

namespace {

// Mixes cell and seed in wrapping 32-bit arithmetic, so the same input gives the same value on
// every run. Changing a constant would move the scattered tiles of existing maps.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 2654435761u ^ (y * 2246822519u + seed * 3266489917u);
  h = (h ^ (h >> 15)) * 2246822519u;
  return h ^ (h >> 13);
}

// Keeps a reference to the tiles and a pointer to the map without owning either, so both must
// outlive it.
class Builder {
 public:
  Builder(const std::map<std::string, TileSpec>& tiles, MapSource* map)
      : m_Tiles(tiles), m_Map(map) {}

  bool Command(std::istringstream& words, const std::string& verb, std::string* error);
  bool Finish(std::string* error);

 private:
  // Turns a name into the value stored in cells: its position in the kinds list, the first one if
  // the name is listed twice. The value must fit in one byte.
  bool Kind(const std::string& name, uint8_t* index, std::string* error) const {
    for (size_t i = 0; i < m_Kinds.size(); ++i)
      if (m_Kinds[i] == name) {
        *index = static_cast<uint8_t>(i);
        return true;
      }
    *error = "kind not listed in kinds: " + name;
    return false;
  }
  bool Sized(std::string* error) const {
    // Width 0 stands for a size command not yet seen.
    if (m_Map->layers.width == 0) *error = "size must come before drawing";
    return m_Map->layers.width != 0;
  }
  void Put(std::vector<uint8_t>& layer, int x, int y, uint8_t kind) {
    // Shapes may reach over the edge: cells outside are dropped. The negative test also protects
    // the conversion to an unsigned index below.
    if (x < 0 || y < 0 || x >= static_cast<int>(m_Map->layers.width) ||
        y >= static_cast<int>(m_Map->layers.height))
      return;
    layer[static_cast<size_t>(y) * m_Map->layers.width + x] = kind;
  }

  const std::map<std::string, TileSpec>& m_Tiles;
  MapSource* m_Map;
  // Filled in step with layers.kinds, so one cell value indexes both lists.
  std::vector<std::string> m_Kinds;
  // Kept as names until Finish, so a block line may come before the kinds line.
  std::vector<std::string> m_Blocking;
};

// Carries out one line whose verb has already been read. For missing or unreadable words it
// returns false with error left empty, and ReadMapSource then supplies "bad" and the verb.
bool Builder::Command(std::istringstream& words, const std::string& verb, std::string* error) {
  MapLayers& layers = m_Map->layers;
  std::string kind;
  uint8_t index = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0, w = 0;
  if (verb == "files")
    return static_cast<bool>(words >> m_Map->mapFile >> m_Map->aiFile >> m_Map->miniMapFile >>
                             m_Map->worldMapFile);
  if (verb == "size") {
    int tile = 0;
    if (!(words >> layers.width >> layers.height >> tile)) return false;
    layers.tileWidth = layers.tileHeight = static_cast<uint32_t>(tile);
    const size_t cells = static_cast<size_t>(layers.width) * layers.height;
    // Undrawn ground is value 0, the first kind listed. A second size command wipes what was drawn
    // before it.
    layers.ground.assign(cells, 0);
    layers.overlay.assign(cells, kNoTile);
    return true;
  }
  if (verb == "rate") return static_cast<bool>(words >> m_Map->rate);
  if (verb == "kinds") {
    while (words >> kind) {
      const auto found = m_Tiles.find(kind);
      if (found == m_Tiles.end()) {
        *error = "unknown tile kind " + kind;
        return false;
      }
      m_Kinds.push_back(kind);
      layers.kinds.push_back(TileKind{found->second.image, To565(found->second.colour)});
    }
    return true;
  }
  if (verb == "block") {
    while (words >> kind) m_Blocking.push_back(kind);
    return true;
  }
  // The verbs from here on start with a kind, which is looked up once for them all. The size test
  // comes first, so its message wins when both are at fault.
  if (!(words >> kind) || !Sized(error) || !Kind(kind, &index, error)) return false;
  if (verb == "fill") {
    std::fill(layers.ground.begin(), layers.ground.end(), index);
    return true;
  }
  if (verb == "rect" || verb == "orect") {
    if (!(words >> x0 >> y0 >> x1 >> y1)) return false;
    // The far edges are excluded: 2 3 5 4 paints x 2, 3 and 4 in row 3 only.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Put(verb == "rect" ? layers.ground : layers.overlay, x, y, index);
    return true;
  }
  if (verb == "circle") {
    if (!(words >> x0 >> y0 >> w)) return false;
    // The radius is inclusive: with w = 1 the centre and its four direct neighbours are painted.
    for (int y = y0 - w; y <= y0 + w; ++y)
      for (int x = x0 - w; x <= x0 + w; ++x)
        if ((x - x0) * (x - x0) + (y - y0) * (y - y0) <= w * w) Put(layers.ground, x, y, index);
    return true;
  }
  if (verb == "line") {
    if (!(words >> x0 >> y0 >> x1 >> y1 >> w)) return false;
    // One step for each cell along the longer axis, both end points included. From 0,0 to 4,2
    // there are 5 steps, through 0,0 1,0 2,1 3,1 and 4,2.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int i = 0; i < steps; ++i) {
      // A line whose ends coincide has one step, and max keeps the divisor from being 0.
      const int cx = x0 + (x1 - x0) * i / std::max(1, steps - 1);
      const int cy = y0 + (y1 - y0) * i / std::max(1, steps - 1);
      // Integer division rounds toward zero, so the square brush reaches w / 2 cells each way: w =
      // 2 and w = 3 both paint three cells across, w = 1 paints one.
      for (int dy = -w / 2; dy <= w / 2; ++dy)
        for (int dx = -w / 2; dx <= w / 2; ++dx) Put(layers.ground, cx + dx, cy + dy, index);
    }
    return true;
  }
  if (verb == "scatter") {
    double chance = 0;
    uint32_t seed = 0;
    std::string on;
    uint8_t onIndex = 0;
    if (!(words >> chance >> seed >> on) || !Kind(on, &onIndex, error)) return false;
    for (uint32_t y = 0; y < layers.height; ++y)
      for (uint32_t x = 0; x < layers.width; ++x) {
        const size_t cell = static_cast<size_t>(y) * layers.width + x;
        // A chance of 0.25 picks the cells whose remainder is below 2500. The ground is read as it
        // stands now, so the ON tiles must be drawn before this command.
        if (layers.ground[cell] == onIndex && Hash(x, y, seed) % 10000 < chance * 10000)
          layers.overlay[cell] = index;
      }
    return true;
  }
  *error = "unknown command " + verb;
  return false;
}

// Runs once after the last line, because blocking depends on the finished layers and the full
// kinds list.
bool Builder::Finish(std::string* error) {
  const MapLayers& layers = m_Map->layers;
  if (layers.width == 0 || m_Kinds.empty() || m_Map->mapFile.empty()) {
    *error = "a map needs files, size and kinds";
    return false;
  }
  std::vector<bool> blocks(m_Kinds.size(), false);
  for (const std::string& name : m_Blocking) {
    uint8_t index = 0;
    if (!Kind(name, &index, error)) return false;
    blocks[index] = true;
  }
  m_Map->blocked.assign(layers.ground.size(), 0);
  for (size_t cell = 0; cell < layers.ground.size(); ++cell) {
    const uint8_t over = layers.overlay[cell];
    // Either layer can block a cell; a walkable overlay does not open blocked ground.
    m_Map->blocked[cell] = blocks[layers.ground[cell]] || (over != kNoTile && blocks[over]);
  }
  return true;
}

// A visible overlay hides the ground. The colour is found again through the image, since the map's
// own kinds keep it only in the reduced 16-bit form; if two tiles share an image, the first by
// name wins.
Rgb GroundColour(const MapSource& map, const std::map<std::string, TileSpec>& tiles, size_t cell) {
  const uint8_t over = map.layers.overlay[cell];
  const uint8_t kind = over != kNoTile ? over : map.layers.ground[cell];
  for (const auto& entry : tiles)
    if (entry.second.image == map.layers.kinds[kind].image) return entry.second.colour;
  return Rgb{0, 0, 0};
}

Picture Scaled(const MapSource& map, const std::map<std::string, TileSpec>& tiles, int width,
               int height) {
  Picture picture(width, height, Rgb{0, 0, 0});
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Multiplying before dividing keeps the fraction: 100 tiles on 50 pixels put pixel 10 on
      // tile 20. As x stays below width, the tile stays inside the map.
      const size_t tx = static_cast<size_t>(x) * map.layers.width / width;
      const size_t ty = static_cast<size_t>(y) * map.layers.height / height;
      picture.At(x, y) = GroundColour(map, tiles, ty * map.layers.width + tx);
    }
  return picture;
}

}  // namespace

bool ReadMapSource(const std::string& text, const std::map<std::string, TileSpec>& tiles,
                   MapSource* map, std::string* error) {
  Builder builder(tiles, map);
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t hash = line.find('#');
    // The comment is cut off before the words are read, so a line with nothing else is skipped yet
    // still counted in number.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb)) continue;
    std::string why;
    if (!builder.Command(words, verb, &why)) {
      *error = "line " + std::to_string(number) + ": " + (why.empty() ? "bad " + verb : why);
      return false;
    }
  }
  return builder.Finish(error);
}

Picture MiniMapPicture(const MapSource& map, const std::map<std::string, TileSpec>& tiles) {
  // A rate of 0 or less is taken as 1, which avoids dividing by zero. 100 tiles of 32 pixels at
  // rate 20 give 160 pixels.
  const int rate = std::max(1, map.rate);
  return Scaled(map, tiles, static_cast<int>(map.layers.width * map.layers.tileWidth / rate),
                static_cast<int>(map.layers.height * map.layers.tileHeight / rate));
}

Picture WorldMapPicture(const MapSource& map, const std::map<std::string, TileSpec>& tiles,
                        int size) {
  // Width and height are fitted separately, so a map that is not square is stretched.
  return Scaled(map, tiles, size, size);
}

}  // namespace worldgen
