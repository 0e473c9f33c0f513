// Logbook.dll stand-in: the trace service. Appends one time-stamped line per Write to the file
// it was created with (Log\trace.txt), keeping lines whose level is within the output level.
// Each line reaches the file before Write returns, so a crash loses nothing already traced, and
// reaches it whole: writes from several threads take turns (appends to one handle are not
// atomic everywhere, and under Wine concurrent ones overwrite each other).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <type_traits>

#include "sdk/ILogbook.h"

namespace {

class Logbook final : public ILogbook {
 public:
  Logbook(HANDLE file, int level) : m_File(file), m_Level(level) {
    InitializeCriticalSection(&m_Turn);
  }
  ~Logbook() { DeleteCriticalSection(&m_Turn); }
  Logbook(const Logbook&) = delete;
  Logbook& operator=(const Logbook&) = delete;

  void SetLevel(int level) override { m_Level = level; }
  int GetLevel() override { return m_Level; }

  void Write(const char* text, uint32_t colour, int kind, int level, int lineFlag,
             int secondFlag) override {
    if (text == nullptr || level > m_Level) return;
    EnterCriticalSection(&m_Turn);  // the stamp too, so that the lines stand in time order
    SYSTEMTIME now;
    GetLocalTime(&now);
    char stamp[32];
    const int stampLength = std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u.%03u ",
                                          now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                                          now.wSecond, now.wMilliseconds);
    size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
    // The usual line goes in one write (a third of the system calls).
    char line[2112];  // a stamp and the longest line the trace helpers format (2047)
    const size_t total = static_cast<size_t>(stampLength) + length + 2;
    if (total <= sizeof line) {
      std::memcpy(line, stamp, static_cast<size_t>(stampLength));
      std::memcpy(line + stampLength, text, length);
      std::memcpy(line + stampLength + length, "\r\n", 2);
      Append(line, static_cast<DWORD>(total));
    } else {
      Append(stamp, static_cast<DWORD>(stampLength));
      Append(text, static_cast<DWORD>(length));
      Append("\r\n", 2);
    }
    LeaveCriticalSection(&m_Turn);
  }

  void Flush() override { FlushFileBuffers(m_File); }

  void Release() override {
    CloseHandle(m_File);
    delete this;
  }

 private:
  void Append(const char* bytes, DWORD count) {
    DWORD written = 0;
    if (count > 0) WriteFile(m_File, bytes, count, &written, nullptr);
  }

  HANDLE m_File;
  int m_Level;
  CRITICAL_SECTION m_Turn;
};

HANDLE OpenForAppend(const char* path) {
  return CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

// Creates a trace service writing path at the given output level; 0 when the file cannot be
// opened. The caller owns the service and ends it with Release.
extern "C" __declspec(dllexport) int CreateLogbookObject(int version, int level, void* window,
                                                         int reserved, const char* path,
                                                         void* module, int reserved2,
                                                         ILogbook** service) {
  if (service == nullptr || path == nullptr || version != 6) return 0;
  HANDLE file = OpenForAppend(path);
  if (file == INVALID_HANDLE_VALUE) return 0;
  auto* logbook = new Logbook(file, level);
  char opened[64];
  std::snprintf(opened, sizeof opened, "Logbook opened at level %d", level);
  logbook->Write(opened, kTraceColourDefault, 9, 0, 1, 0);
  *service = logbook;
  return 1;
}

static_assert(std::is_same<decltype(&CreateLogbookObject), CreateLogbookObjectFn>::value,
              "the factory keeps the signature callers resolve by name");
