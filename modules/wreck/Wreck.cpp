// Wreck.dll stand-in: the crash-dump module. While a crash report handler is attached, an
// unhandled exception anywhere in the process writes a fresh Errorlog.txt (the exception, the
// faulting module and the handler's context lines) and a fresh minidump Mishap.dmp through
// dbghelp, then asks the handler to start the crash reporter, and ends the process.
#include <windows.h>
#include <dbghelp.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "sdk/IWreck.h"

namespace {

// One crash being reported: the context every writer operation receives is its
// EXCEPTION_POINTERS.
class CrashWriter final : public IDumpWriter {
 public:
  int GetVersion() override { return 1; }
  void SetLogFileName(const char* file) override { Copy(m_LogFile, file); }
  void SetDumpFileName(const char* file) override { Copy(m_DumpFile, file); }

  uint32_t QueryValue(void* context) override {
    return Record(context) != nullptr ? Record(context)->ExceptionCode : 0;
  }

  // The faulting module's file name; "no module" for an address outside every module.
  const char* QueryText(void* context) override {
    m_ModuleName[0] = '\0';
    HMODULE module = nullptr;
    const EXCEPTION_RECORD* record = Record(context);
    if (record != nullptr &&
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCSTR>(record->ExceptionAddress), &module)) {
      char path[MAX_PATH] = {};
      GetModuleFileNameA(module, path, sizeof path);
      const char* slash = std::strrchr(path, '\\');
      Copy(m_ModuleName, slash != nullptr ? slash + 1 : path);
    }
    if (m_ModuleName[0] == '\0') Copy(m_ModuleName, "no module");
    return m_ModuleName;
  }

  // One line of the error log.
  void AddText(const char* line) override {
    if (line != nullptr) AppendLog("%s\r\n", line);
  }

  // Bytes 0-3: the faulting address; bytes 4-5: the number of crashes reported so far; 6-7: 0.
  void QueryRecord(void* context, uint8_t record[8]) override {
    const EXCEPTION_RECORD* exception = Record(context);
    const uint32_t address =
        exception != nullptr ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(exception->ExceptionAddress)) : 0;
    std::memcpy(record, &address, 4);
    std::memcpy(record + 4, &m_Sequence, 2);
    record[6] = record[7] = 0;
  }

  void Report(ICrashReportHandler* handler, EXCEPTION_POINTERS* pointers) {
    ++m_Sequence;
    handler->SetupFiles(this);
    StartFreshFiles();
    AppendLog("Unhandled exception %08lx at %p in %s\r\n",
              static_cast<unsigned long>(QueryValue(pointers)),
              pointers->ExceptionRecord->ExceptionAddress, QueryText(pointers));
    handler->AddInfo(this, 0);
    WriteDump(pointers);
    handler->LaunchMishap(this, pointers);
  }

 private:
  static const EXCEPTION_RECORD* Record(void* context) {
    auto* pointers = static_cast<EXCEPTION_POINTERS*>(context);
    return pointers != nullptr ? pointers->ExceptionRecord : nullptr;
  }
  static void Copy(char (&to)[MAX_PATH], const char* from) {
    std::snprintf(to, sizeof to, "%s", from != nullptr ? from : "");
  }

  // The files of an earlier crash in the same folder are replaced, never added to: the
  // reporter shows the head of the error log.
  void StartFreshFiles() {
    if (m_LogFile[0] != '\0') {
      if (FILE* log = std::fopen(m_LogFile, "wb")) std::fclose(log);
    }
    if (m_DumpFile[0] != '\0') DeleteFileA(m_DumpFile);
  }

  void AppendLog(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    if (m_LogFile[0] == '\0') return;
    FILE* log = std::fopen(m_LogFile, "ab");
    if (log == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
    std::fclose(log);
  }

  void WriteDump(EXCEPTION_POINTERS* pointers) {
    using WriteDumpFn = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE,
                                      PMINIDUMP_EXCEPTION_INFORMATION,
                                      PMINIDUMP_USER_STREAM_INFORMATION,
                                      PMINIDUMP_CALLBACK_INFORMATION);
    if (m_DumpFile[0] == '\0') return;
    HMODULE dbghelp = LoadLibraryA("dbghelp.dll");
    auto write = dbghelp != nullptr
                     ? reinterpret_cast<WriteDumpFn>(GetProcAddress(dbghelp, "MiniDumpWriteDump"))
                     : nullptr;
    HANDLE file = CreateFileA(m_DumpFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (write != nullptr && file != INVALID_HANDLE_VALUE) {
      MINIDUMP_EXCEPTION_INFORMATION info{GetCurrentThreadId(), pointers, FALSE};
      if (!write(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal, &info,
                 nullptr, nullptr))
        AppendLog("MiniDumpWriteDump failed: %lu\r\n", GetLastError());
    }
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }

  char m_LogFile[MAX_PATH] = {};
  char m_DumpFile[MAX_PATH] = {};
  char m_ModuleName[MAX_PATH] = {};
  uint16_t m_Sequence = 0;
};

class WreckDump final : public IWreckDump {
 public:
  void AttachCrashHandler(ICrashReportHandler* handler) override {
    m_Handler = handler;
    m_Previous = SetUnhandledExceptionFilter(OnUnhandled);
  }
  void DetachCrashHandler(ICrashReportHandler* handler) override {
    if (handler != m_Handler) return;
    m_Handler = nullptr;
    SetUnhandledExceptionFilter(m_Previous);
  }

 private:
  static LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* pointers) {
    static CrashWriter writer;
    if (m_Handler != nullptr) writer.Report(m_Handler, pointers);
    return EXCEPTION_EXECUTE_HANDLER;
  }

  static ICrashReportHandler* m_Handler;
  LPTOP_LEVEL_EXCEPTION_FILTER m_Previous = nullptr;
};

ICrashReportHandler* WreckDump::m_Handler = nullptr;

}  // namespace

// Called while the program's static objects are built: the process's one crash-dump interface.
extern "C" __declspec(dllexport) IWreckDump* CreateWreckDump() {
  static WreckDump dump;
  return &dump;
}

static_assert(std::is_same<decltype(&CreateWreckDump), CreateWreckDumpFn>::value,
              "factory signature");
