#include "diag/CrashReportHandler.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "sdk/IGameApp.h"
#include "sdk/IPlayer.h"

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

bool CCrashReportHandler::TitleText(char (&out)[kTextBytes]) const {
  IGameApp* app = m_Sources.gameApp();
  if (app == nullptr) return false;
  out[0] = '\0';
  app->OnCommand(kCommandGetTitleText, reinterpret_cast<uintptr_t>(out), 0);
  out[kTextBytes - 1] = '\0';
  return true;
}

const char* CCrashReportHandler::PlayerText() const {
  IPlayer* player = m_Sources.player();
  return player != nullptr ? player->GetPlayerText() : nullptr;
}

void CCrashReportHandler::SetupFiles(IDumpWriter* writer) {
  if (writer == nullptr) return;
  writer->SetLogFileName("Errorlog.txt");
  writer->SetDumpFileName("Mishap.dmp");
}

void CCrashReportHandler::AddInfo(IDumpWriter* writer, int) {
  char title[kTextBytes];
  if (writer == nullptr || !TitleText(title)) return;
  writer->AddText(title);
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
  if (TitleText(title)) AppendPiece(details, title);
  if (const char* player = PlayerText()) AppendPiece(details, player);

  std::snprintf(out, size, "Mishap.dll  \"%s\" \"%s\"", FileNameOf(modulePath), details);
}

int CCrashReportHandler::LaunchMishap(IDumpWriter* writer, void* context) {
  char modulePath[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, modulePath, sizeof modulePath);
  char commandLine[kCrashCommandLineBytes];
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
