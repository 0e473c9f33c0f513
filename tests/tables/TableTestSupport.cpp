/*
 * Gives every table test its own temporary folder as the working directory and wires logbook,
 * trace and table manager into the services the tables take. The Write methods turn readable text
 * into the bytes a table reads, and they all end in WriteFileAt, whose relative paths resolve
 * against that folder, so they belong between SetUp and TearDown. The free functions build file
 * texts and the lines the tests expect.
 */
#include "tests/tables/TableTestSupport.h"

#include <cstdio>
#ifndef _WIN32
#include <iconv.h>
#endif
#include <filesystem>
#include <fstream>

#include "modules/depot/ScriptScramble.h"
#include "platform/Platform.h"
#include "tablekeep/TablekeepLibrary.h"
#include "tablekeep/Unscramble.h"
#include "platform/WorkingDirectory.h"

namespace fs = std::filesystem;

namespace {

constexpr char kResKey[] = "wolk";

// Writes a game file at the path the game names it; its folders are created first. Natively
// the path is opened as Windows would (platform/WindowsPaths.cpp), so writing it with
// slashes puts it where the tables look.
void WriteFileAt(const std::string& path, const std::string& bytes) {
  std::string native = path;
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  const fs::path file(native);
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A fatal assertion leaves only this helper: after a failed write the calling test carries on,
  // with the failure recorded.
  ASSERT_TRUE(out.good()) << path;
}

}  // namespace

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string ScrambledCse(std::string bytes) {
  if (!bytes.empty()) {
    tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&bytes[0]),
                            static_cast<uint32_t>(bytes.size()));
  }
  return bytes;
}

TableTest::TableTest() : m_resMgr(&m_trace) {}

void TableTest::SetUp() {
  char previous[4096];
  // When this or a later assertion fails, the test body is skipped but TearDown still runs, which
  // is why it checks m_manager for null.
  ASSERT_TRUE(platform::CurrentDirectory(previous, sizeof previous));
  m_previousDirectory = previous;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("tables_") + info->test_suite_name() + "_" + info->name();
  for (char& c : name) {
    // Parameterised tests have '/' in their names, which would make nested folders.
    if (c == '/') c = '_';
  }
  m_directory = (fs::temp_directory_path() / name).string();
  // An aborted earlier run may have left files here that a table would load.
  fs::remove_all(m_directory);
  fs::create_directories(m_directory);
  ASSERT_TRUE(ChangeDirectory(m_directory.c_str()));

  m_trace.Attach(&m_logbook);
  ASSERT_NE(CreateTablekeepManager(&m_manager, &m_resMgr, &m_logbook), 0);
  m_services.manager = m_manager;
  m_services.trace = &m_trace;
}

void TableTest::TearDown() {
  if (m_manager != nullptr) m_manager->Release();
  m_manager = nullptr;
  // Leave the folder before deleting it: Windows does not remove the current directory of a
  // process.
  ChangeDirectory(m_previousDirectory.c_str());
  std::error_code ignored;
  fs::remove_all(m_directory, ignored);
}

void TableTest::WriteCse(const std::string& path, const std::string& text) {
  // Line ends come first, because the scramble covers the final bytes and their length.
  WriteFileAt(path, ScrambledCse(WithCrLf(text)));
}

void TableTest::WriteCsv(const std::string& path, const std::string& text) {
  WriteFileAt(path, text);
}

void TableTest::WriteRes(const std::string& path, const std::string& script) {
  std::string bytes = script;
  depot::ScrambleScript(&bytes[0], bytes.size(), kResKey);
  WriteFileAt(path, bytes);
}

void TableTest::WriteScp(const std::string& path, const std::string& script) {
  WriteFileAt(path, script);
}

void TableTest::WriteRaw(const std::string& path, const std::string& bytes) {
  WriteFileAt(path, bytes);
}

void TableTest::Remove(const std::string& path) {
  std::string native = path;
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  std::remove(native.c_str());
}

bool TableTest::Update(const std::string& path) { return m_manager->Update(path.c_str()) != 0; }

std::string Cp936(const char* text) {
#ifdef _WIN32
  return text;
#else
  iconv_t convert = iconv_open("CP936", "UTF-8");
  if (convert == reinterpret_cast<iconv_t>(-1)) return std::string();
  std::string in(text);
  // A character takes at most two bytes in CP936 and at least one in UTF-8, so twice the input is
  // enough. For "加载" the input is 6 bytes, the buffer 13 and the result 4: 9 bytes stay free, and
  // 13 - 9 is the new size.
  std::string out(in.size() * 2 + 1, '\0');
  char* source = &in[0];
  char* target = &out[0];
  size_t sourceLeft = in.size(), targetLeft = out.size();
  const size_t converted = iconv(convert, &source, &sourceLeft, &target, &targetLeft);
  iconv_close(convert);
  if (converted == static_cast<size_t>(-1)) return std::string();
  out.resize(out.size() - targetLeft);
  return out;
#endif
}

std::string LoadFailedLine(const std::string& path) {
  return Cp936("加载") + path + Cp936("脚本不成功！");
}

std::string Csv(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}
