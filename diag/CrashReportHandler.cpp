#include "diag/CrashReportHandler.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kTextBytes = 256;  // details and title texts: at most 255 characters

void LowerAscii(char* text) {
  for (; *text != '\0'; ++text)
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
}

// Appends "<separator><piece>" to text, keeping at most 255 characters.
void AppendPiece(char* text, const char* piece) {
  char joined[kTextBytes];
  std::snprintf(joined, sizeof joined, "%s %s", text, piece);
  std::memcpy(text, joined, sizeof joined);
}

const char* FileNameOf(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash != nullptr ? slash + 1 : "Game.exe";
}

}  // namespace

CCrashReportHandler& TheCrashReportHandler() {
  static CCrashReportHandler handler;
  return handler;
}

void CCrashReportHandler::SetSources(IGameApp* app, PlayerTextFn playerText) {
  app_ = app;
  playerText_ = playerText;
}

bool CCrashReportHandler::TitleText(char* out, size_t size) const {
  if (app_ == nullptr || size < kTextBytes) return false;
  out[0] = '\0';
  app_->OnCommand(kCommandGetTitleText, reinterpret_cast<uintptr_t>(out), 0);
  out[kTextBytes - 1] = '\0';
  return true;
}

const char* CCrashReportHandler::PlayerText() const {
  return playerText_ != nullptr ? playerText_() : nullptr;
}

void CCrashReportHandler::SetupFiles(IDumpWriter* writer) {
  if (writer == nullptr) return;
  writer->SetLogFileName("Errorlog.txt");
  writer->SetDumpFileName("Mishap.dmp");
}

void CCrashReportHandler::AddInfo(IDumpWriter* writer, int) {
  if (writer == nullptr || app_ == nullptr) return;
  char title[kTextBytes];
  if (TitleText(title, sizeof title)) writer->AddText(title);
  if (const char* player = PlayerText()) writer->AddText(player);
}

void CCrashReportHandler::BuildCommandLine(const char* modulePath, IDumpWriter* writer,
                                           void* context, char* out, size_t size) const {
  char details[kTextBytes] = {};
  const char* text = writer != nullptr ? writer->QueryText(context) : nullptr;
  std::snprintf(details, sizeof details, "%s", text != nullptr ? text : "");
  LowerAscii(details);

  uint8_t record[8] = {};
  uint32_t value = 0;
  if (writer != nullptr) {
    writer->QueryRecord(context, record);
    value = writer->QueryValue(context);
  }
  uint16_t recordValue = 0;
  std::memcpy(&recordValue, record + 4, sizeof recordValue);
  char numbers[kTextBytes];
  std::snprintf(numbers, sizeof numbers, "%s %04d %08x", details, recordValue, value);
  std::memcpy(details, numbers, sizeof details);

  char title[kTextBytes];
  if (TitleText(title, sizeof title)) AppendPiece(details, title);
  if (const char* player = PlayerText()) AppendPiece(details, player);

  std::snprintf(out, size, "Mishap.dll  \"%s\" \"%s\"", FileNameOf(modulePath), details);
}

int CCrashReportHandler::LaunchMishap(IDumpWriter* writer, void* context) {
  char modulePath[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, modulePath, sizeof modulePath);
  char commandLine[MAX_PATH];
  BuildCommandLine(modulePath, writer, context, commandLine, sizeof commandLine);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return 0;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 1;
}
