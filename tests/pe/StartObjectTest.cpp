// Every binary takes the build's own first start object (cmake/startfile/FrameTables.c): it
// registers the unwind tables with the binary's own unwinder and never asks the loader for the
// shared runtime DLL, and exceptions still unwind inside a module and the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string LowerCaseBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::transform(bytes.begin(), bytes.end(), bytes.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return bytes;
}

TEST(StartObject, NoBinaryOfTheGameFolderLooksForTheSharedRuntime) {
  std::vector<std::string> binaries, asking;
  for (const fs::directory_entry& entry : fs::directory_iterator(ZO_DIST_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".exe" && extension != ".dll")) continue;
    binaries.push_back(entry.path().filename().string());
    if (LowerCaseBytes(entry.path()).find("libgcc_s_dw2-1.dll") != std::string::npos)
      asking.push_back(binaries.back());
  }
  EXPECT_GT(binaries.size(), 30u) << "the game folder " << ZO_DIST_DIR << " is not built";
  EXPECT_TRUE(asking.empty()) << "looks for libgcc_s_dw2-1.dll: " << ::testing::PrintToString(asking);
}

using ThrowAndCatchFn = int (*)(int);

TEST(StartObject, AModuleCatchesItsOwnExceptionsAfterEachLoad) {
  for (int load = 1; load <= 2; ++load) {
    HMODULE module = LoadLibraryA(ZO_UNWINDING_MODULE);
    ASSERT_NE(module, nullptr) << ZO_UNWINDING_MODULE;
    auto throwAndCatch =
        reinterpret_cast<ThrowAndCatchFn>(GetProcAddress(module, "ThrowAndCatch"));
    ASSERT_NE(throwAndCatch, nullptr);
    // Two guards unwound per call: the module's counter starts again at every load.
    EXPECT_EQ(throwAndCatch(7), 2007) << "load " << load;
    EXPECT_EQ(throwAndCatch(13), 4013) << "load " << load;
    FreeLibrary(module);
  }
}

TEST(StartObject, TheProgramCatchesItsOwnExceptions) {
  EXPECT_THROW(std::string().at(3), std::out_of_range);
  try {
    throw std::runtime_error("program");
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "program");
  }
}

}  // namespace
