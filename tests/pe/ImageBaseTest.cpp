// Every DLL of the game folder asks for an address range of its own, clear of the others and of
// the game program, so that the loader never has to relocate one; and every binary keeps its
// sections at page-aligned file offsets, so that the loader can map them instead of reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where an image wants to lie: its preferred base and the size it takes in memory.
struct ImageRange {
  std::string name;
  uint64_t base = 0;
  uint64_t size = 0;
  bool library = false;  // a DLL, loaded into the game; otherwise a program of its own
};

template <class Value>
Value Field(const std::vector<char>& bytes, size_t at) {
  Value value{};
  if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// The first 4 KB of a PE image (its headers) and the offsets of its PE signature and optional
// header; false when the file is not one.
bool ReadHeaders(const fs::path& path, std::vector<char>& bytes, uint32_t& pe, size_t& optional) {
  std::ifstream file(path, std::ios::binary);
  bytes.assign(4096, 0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(file.gcount()));
  if (Field<uint16_t>(bytes, 0) != 0x5A4D) return false;  // "MZ"
  pe = Field<uint32_t>(bytes, 0x3C);
  if (Field<uint32_t>(bytes, pe) != 0x00004550) return false;  // "PE\0\0"
  optional = pe + 24;
  return true;
}

// The range from the headers of a 32-bit PE image; false when the file is not one.
bool ReadRange(const fs::path& path, ImageRange& range) {
  std::vector<char> bytes;
  uint32_t pe = 0;
  size_t optional = 0;
  if (!ReadHeaders(path, bytes, pe, optional)) return false;
  if (Field<uint16_t>(bytes, optional) != 0x10B) return false;  // PE32
  constexpr uint16_t kFileDll = 0x2000;
  range.name = path.filename().string();
  range.library = (Field<uint16_t>(bytes, pe + 22) & kFileDll) != 0;
  range.base = Field<uint32_t>(bytes, optional + 28);
  range.size = Field<uint32_t>(bytes, optional + 56);
  return range.size > 0;
}

// The libraries of the game folder (whatever their file name ends in).
std::vector<ImageRange> DistLibraries() {
  std::vector<ImageRange> libraries;
  for (const fs::directory_entry& entry : fs::directory_iterator(ZO_DIST_DIR)) {
    ImageRange range;
    if (entry.is_regular_file() && ReadRange(entry.path(), range) && range.library)
      libraries.push_back(range);
  }
  return libraries;
}

bool Overlap(const ImageRange& a, const ImageRange& b) {
  return a.base < b.base + b.size && b.base < a.base + a.size;
}

TEST(ImageBase, TheLibrariesAndTheProgramEachAskForAddressesOfTheirOwn) {
  std::vector<ImageRange> images = DistLibraries();
  const auto holds = [&](const char* name) {
    return std::any_of(images.begin(), images.end(),
                       [&](const ImageRange& image) { return image.name == name; });
  };
  ASSERT_TRUE(holds("Easel.dll") && holds("Tablekeep.dll") && holds("Wreck.dll"));
  ImageRange game;
  ASSERT_TRUE(ReadRange(fs::path(ZO_DIST_DIR) / "ZunoOrviaGame.exe", game));
  images.push_back(game);
  for (size_t i = 0; i < images.size(); ++i)
    for (size_t j = i + 1; j < images.size(); ++j)
      EXPECT_FALSE(Overlap(images[i], images[j]))
          << std::hex << images[i].name << " at 0x" << images[i].base << "+0x" << images[i].size
          << " and " << images[j].name << " at 0x" << images[j].base << "+0x" << images[j].size;
}

// The file offsets of a 32-bit PE image's sections that hold data, with its file alignment;
// false when the file is not one.
bool ReadSectionOffsets(const fs::path& path, uint32_t& fileAlignment,
                        std::vector<uint32_t>& offsets) {
  std::vector<char> bytes;
  uint32_t pe = 0;
  size_t optional = 0;
  if (!ReadHeaders(path, bytes, pe, optional)) return false;
  fileAlignment = Field<uint32_t>(bytes, optional + 36);
  const uint16_t sections = Field<uint16_t>(bytes, pe + 6);
  const size_t table = optional + Field<uint16_t>(bytes, pe + 20);
  for (uint16_t i = 0; i < sections; ++i) {
    const size_t header = table + 40 * size_t{i};
    if (header + 40 > bytes.size()) return false;
    if (Field<uint32_t>(bytes, header + 16) != 0)  // SizeOfRawData
      offsets.push_back(Field<uint32_t>(bytes, header + 20));  // PointerToRawData
  }
  return true;
}

TEST(ImageLayout, EveryBinaryKeepsItsSectionsAtPageAlignedFileOffsets) {
  int binaries = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(ZO_DIST_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".exe" && extension != ".dll")) continue;
    uint32_t alignment = 0;
    std::vector<uint32_t> offsets;
    const std::string name = entry.path().filename().string();
    ASSERT_TRUE(ReadSectionOffsets(entry.path(), alignment, offsets)) << name;
    ++binaries;
    EXPECT_EQ(alignment, 0x1000u) << name;
    EXPECT_FALSE(offsets.empty()) << name;
    for (uint32_t offset : offsets)
      EXPECT_EQ(offset % 0x1000, 0u) << name << " at 0x" << std::hex << offset;
  }
  EXPECT_GT(binaries, 30);
}

}  // namespace
