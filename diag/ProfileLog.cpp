/*
 * Writes the profiler's text report through one stream. Open truncates the file and writes the
 * header, Dump turns a node tree into lines, and Close adds the footer; their text passes through
 * WriteLine, which drops it when no file is open. A static object opens the program's log during
 * static initialisation and closes it at exit.
 */
#include "diag/ProfileLog.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "diag/ProfileNode.h"
#include "diag/Profiler.h"

namespace {

constexpr int kNameColumns = 32;

// The program's log, open from static initialisation to static destruction.
class CProgramProfileLog {
 public:
  CProgramProfileLog() { m_Log.Open("log\\Profile.txt"); }
  ~CProgramProfileLog() { m_Log.Close(); }
  CProfileLog& Log() { return m_Log; }

 private:
  CProfileLog m_Log;
};

CProgramProfileLog g_ProgramProfileLog;

bool IsRoot(const char* name) { return _stricmp(name, "_ROOT_") == 0; }

}  // namespace

CProfileLog& TheProfileLog() { return g_ProgramProfileLog.Log(); }

void CProfileLog::Open(const char* path) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  Open(path, {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond});
}

void CProfileLog::Open(const char* path, const ProfileDate& now) {
  // Set even if the open below fails; WriteLine therefore also tests the stream itself.
  m_Opened = true;
  m_Stream.open(path, std::ios::out | std::ios::trunc);
  WriteLine("%s", "//////////////////////////////////////////////////////////////////");
  WriteLine("%s", "//                     ***  ZunoOrvia ***                   //");
  WriteLine("%s", "//                                                              //");
  WriteLine("//                                             %4d-%2d-%2d   //", now.year,
            now.month, now.day);
  WriteLine("//                                                    %02d:%02d:%02d  //", now.hour,
            now.minute, now.second);
  WriteLine("%s", "//////////////////////////////////////////////////////////////////");
}

void CProfileLog::WriteLine(const char* format, ...) {
  if (!m_Opened || !m_Stream.is_open()) return;
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  m_Stream << line << '\n';
  // Flushing per line keeps what was written in the file if the program ends abruptly.
  m_Stream.flush();
}

void CProfileLog::Dump(const CProfileNode* node) {
  if (node == nullptr || node->GetName()[0] == '\0') return;
  char name[256];
  // Pads the name to 32 columns so that the figures line up; a longer name is kept and pushes them
  // right.
  std::snprintf(name, sizeof name, "%-*s", kNameColumns, node->GetName());
  char statistics[256];
  if (IsRoot(node->GetName()))
    std::snprintf(statistics, sizeof statistics, "总时间 = %f秒", ProfileTimeSinceReset());
  else
    std::snprintf(statistics, sizeof statistics,
                  "调用次数 = %8d 总时间 = %6.4f秒 平均 = %6.4f秒 最小 = %6.4f秒 最大 = %6.4f秒",
                  static_cast<int>(node->GetTotalCalls()), node->GetTotalTime(),
                  node->GetAverageTime(), node->GetMinTime(), node->GetMaxTime());
  char line[512];
  std::snprintf(line, sizeof line, "%s%s", name, statistics);
  // The finished line goes in as an argument, so a percent sign in a section name is not read as a
  // format.
  WriteLine("%s", line);
  // Recursion goes down the children while the loop walks the siblings, so stack depth follows the
  // depth of the tree, not its width.
  for (const CProfileNode* child = node->GetChild(); child != nullptr; child = child->GetSibling())
    Dump(child);
}

void CProfileLog::Close() {
  WriteLine("%s", "\r\n****************************** END ********************************\r\n");
  m_Stream.close();
}
