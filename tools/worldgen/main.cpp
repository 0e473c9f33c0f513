// worldgen: makes the sample world's files from their readable sources.
//   worldgen tiles TILES GRID_DIR                  the tile images of every kind
//   worldgen map TILES SOURCE MAP_DIR GRID_DIR     a map's map, AI and world-map files (in
//                                                  MAP_DIR) and its mini-map (in GRID_DIR)
//   worldgen session SOURCE OUT                    a session file
//   worldgen dump SESSION [OUT]                    a session file's readable source (to OUT,
//                                                  or printed)
// Bad input is refused with a message naming it (exit 1); a wrong command line prints the
// usage (exit 2).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/worldgen/MapScript.h"
#include "tools/worldgen/SessionDump.h"
#include "tools/worldgen/SessionScript.h"
#include "tools/worldgen/Tiles.h"

namespace {

// The side in pixels of each tile image that the tiles command writes.
constexpr int kTileSize = 32;
constexpr int kWorldMapSize = 150;

// Binary, because session files are read through here too and no byte may be translated. An empty
// file is a success with empty text; only a file that cannot be opened gives false.
bool ReadText(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  *text = content.str();
  return true;
}

constexpr char kUsage[] =
    "usage: worldgen COMMAND ARGUMENTS\n"
    "  worldgen tiles TILES GRID_DIR               the tile images of every kind\n"
    "  worldgen map TILES SOURCE MAP_DIR GRID_DIR  a map's map, AI, world-map and mini-map files\n"
    "  worldgen session SOURCE OUT                 a session file from its readable source\n"
    "  worldgen dump SESSION [OUT]                 a session file's readable source\n";

// Replaces an existing file. A failed open leaves the stream in a failed state and makes the write
// do nothing, so the test at the end covers it too.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Returns the exit code so that a command can report and leave in one statement. The text goes in
// as an argument, never as the format, so a % in a path is printed as it stands.
int Fail(const std::string& text) {
  std::fprintf(stderr, "worldgen: %s\n", text.c_str());
  return 1;
}

// Gives one error text both for a file that cannot be read and for a bad line in it, so the tiles
// and map commands report either in the same way.
bool LoadTiles(const std::string& path, std::map<std::string, worldgen::TileSpec>* tiles,
               std::string* error) {
  std::string text;
  if (!ReadText(path, &text)) {
    *error = "cannot read " + path;
    return false;
  }
  return worldgen::ReadTiles(text, tiles, error);
}

int Tiles(const std::string& tilesPath, const std::string& gridDir) {
  std::map<std::string, worldgen::TileSpec> tiles;
  std::string error;
  if (!LoadTiles(tilesPath, &tiles, &error)) return Fail(error);
  // Goes through the kinds in order of name and stops at the first image that cannot be written;
  // the images before it stay on disk.
  for (const auto& entry : tiles)
    if (!worldgen::WriteBmp(gridDir + "/" + entry.second.image,
                            worldgen::PaintTile(entry.second, kTileSize)))
      return Fail("cannot write " + entry.second.image);
  return 0;
}

int Map(const std::string& tilesPath, const std::string& sourcePath, const std::string& mapDir,
        const std::string& gridDir) {
  std::map<std::string, worldgen::TileSpec> tiles;
  std::string error;
  std::string text;
  // Both sources are read and parsed before the first write, so bad input leaves the existing
  // output files as they were. The tiles come first because ReadMapSource and both pictures need
  // them.
  if (!LoadTiles(tilesPath, &tiles, &error)) return Fail(error);
  if (!ReadText(sourcePath, &text)) return Fail("cannot read " + sourcePath);
  worldgen::MapSource map;
  if (!worldgen::ReadMapSource(text, tiles, &map, &error)) return Fail(sourcePath + ": " + error);
  // The && chain writes in this order and stops at the first failure, so files already written
  // stay. The first three go to mapDir, the mini-map to gridDir.
  const bool written =
      WriteBytes(mapDir + "/" + map.mapFile, WriteMapFile(map.layers)) &&
      WriteBytes(mapDir + "/" + map.aiFile,
                 WriteAiFile(map.layers.width, map.layers.height, map.blocked)) &&
      worldgen::WriteBmp(mapDir + "/" + map.worldMapFile,
                         worldgen::WorldMapPicture(map, tiles, kWorldMapSize)) &&
      worldgen::WriteBmp(gridDir + "/" + map.miniMapFile, worldgen::MiniMapPicture(map, tiles));
  return written ? 0 : Fail("cannot write the files of " + sourcePath);
}

int Session(const std::string& sourcePath, const std::string& out) {
  std::string text;
  if (!ReadText(sourcePath, &text)) return Fail("cannot read " + sourcePath);
  std::vector<uint8_t> file;
  std::string error;
  // The output is opened only after the whole source has compiled, so a bad line does not cost the
  // user an earlier session file.
  if (!worldgen::ReadSessionSource(text, &file, &error)) return Fail(sourcePath + ": " + error);
  return WriteBytes(out, file) ? 0 : Fail("cannot write " + out);
}

int Dump(const std::string& sessionPath, const char* out) {
  std::string file;
  if (!ReadText(sessionPath, &file)) return Fail("cannot read " + sessionPath);
  std::string text, error;
  // DumpSession takes bytes, so the chars are copied into a vector of uint8_t; zeros inside the
  // file survive, as the string carries its length.
  if (!worldgen::DumpSession(std::vector<uint8_t>(file.begin(), file.end()), &text, &error))
    return Fail(sessionPath + ": " + error);
  if (out == nullptr) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Output to stdout may still be buffered. Flushing it here lets a failed write, such as to a
    // full disk, become exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  return WriteBytes(out, std::vector<uint8_t>(text.begin(), text.end())) ? 0
                                                                          : Fail("cannot write " + std::string(out));
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program's name and the command as well, so two arguments make 4. A known
  // command with the wrong number of arguments matches no line and falls through to the usage.
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "tiles" && argc == 4) return Tiles(argv[2], argv[3]);
  if (command == "map" && argc == 6) return Map(argv[2], argv[3], argv[4], argv[5]);
  if (command == "session" && argc == 4) return Session(argv[2], argv[3]);
  // The null pointer is what tells Dump to print instead of writing a file.
  if (command == "dump" && (argc == 3 || argc == 4)) return Dump(argv[2], argc == 4 ? argv[3] : nullptr);
  std::fputs(kUsage, stderr);
  return 2;
}
