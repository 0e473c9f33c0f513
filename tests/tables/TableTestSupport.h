// Fixture of the data tables' tests: a fresh working directory per test, the real table manager
// over the portable script reader, a trace wrapper whose lines are recorded, and writers that
// put game files (CSE and RES scrambled as the game ships them) at the paths the tables open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diag/TraceHelper.h"
#include "sdk/ITablekeepManager.h"
#include "tables/reading/TableServices.h"
#include "tools/dataload/RecordingLogbook.h"
#include "tools/dataload/ScriptResMgr.h"

class TableTest : public ::testing::Test {
 protected:
  TableTest();
  void SetUp() override;
  void TearDown() override;

  // path as the game spells it ("Data\\Scp\\x.cse"); text with "\n" line ends.
  void WriteCse(const std::string& path, const std::string& text);
  void WriteCsv(const std::string& path, const std::string& text);
  void WriteRes(const std::string& path, const std::string& script);
  void WriteScp(const std::string& path, const std::string& script);
  void WriteRaw(const std::string& path, const std::string& bytes);
  void Remove(const std::string& path);
  // Asks the manager to read path again and notify its sinks (OnUpdate).
  bool Update(const std::string& path);

  const std::vector<std::string>& Lines() const { return m_logbook.Lines(); }
  void ClearLines() { m_logbook.Clear(); }

  CRecordingLogbook m_logbook;
  ITraceHelper m_trace;
  CScriptResMgr m_resMgr;
  ITablekeepManager* m_manager = nullptr;
  TableServices m_services;

 private:
  std::string m_previousDirectory;
  std::string m_directory;
};

// A Chinese text of the tests, written readably in the source, as code page 936 bytes: the
// Windows build's compiler converts literals itself, the native build converts with iconv.
std::string Cp936(const char* text);
// The "加载%s脚本不成功！" line for path.
std::string LoadFailedLine(const std::string& path);
// text with every "\n" turned into "\r\n".
std::string WithCrLf(const std::string& text);
// bytes scrambled as a CSE file of that length.
std::string ScrambledCse(std::string bytes);
// A comma-mode CSV text: header, then rows joined by "\n".
std::string Csv(const std::vector<std::string>& lines);
// n comma-separated cells produced by cell(i).
template <class Cell>
std::string Cells(int n, Cell cell) {
  std::string line;
  for (int i = 0; i < n; ++i) {
    if (i > 0) line += ',';
    line += cell(i);
  }
  return line;
}
