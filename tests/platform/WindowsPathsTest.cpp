// The native programs' Windows paths: backslashes and any letter case find the file, also when
// the path was opened before and its folder has since been renamed to another case.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class WindowsPaths : public testing::Test {
 protected:
  void SetUp() override {
    m_Root = fs::temp_directory_path() / ("zo_paths_" + std::to_string(::getpid()));
    fs::remove_all(m_Root);
    fs::create_directories(m_Root / "Data" / "Scp");
    Write(m_Root / "Data" / "Scp" / "Pet.cse", "pet");
  }
  void TearDown() override { fs::remove_all(m_Root); }

  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  // The whole file opened by its Windows path under the root; "" when it does not open.
  std::string Read(const std::string& windowsPath) const {
    const std::string path = m_Root.string() + "\\" + windowsPath;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return "";
    char text[64] = {};
    const size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    return std::string(text, got);
  }

  fs::path m_Root;
};

TEST_F(WindowsPaths, AnyLetterCaseOpensTheFileAgainAfterItsFolderChangedCase) {
  EXPECT_EQ(Read("Data\\Scp\\Pet.cse"), "pet");
  EXPECT_EQ(Read("data\\scp\\PET.cse"), "pet");
  EXPECT_EQ(Read("DATA\\Scp\\Missing.cse"), "");

  fs::rename(m_Root / "Data" / "Scp", m_Root / "Data" / "sCP");
  Write(m_Root / "Data" / "sCP" / "Pet.cse", "renamed");
  EXPECT_EQ(Read("data\\scp\\PET.cse"), "renamed");
  EXPECT_EQ(Read("Data\\Scp\\Pet.cse"), "renamed");

  fs::remove(m_Root / "Data" / "sCP" / "Pet.cse");
  EXPECT_EQ(Read("data\\scp\\PET.cse"), "");
}

}  // namespace
