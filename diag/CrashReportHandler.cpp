#include "diag/CrashReportHandler.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "diag/Cp936Cut.h"
#include "sdk/IGameApp.h"
#include "sdk/IPlayer.h"

namespace {

constexpr size_t kTextBytes = 256;  // details and title texts: at most 255 characters

// Lowers the letters A-Z; the second byte of a code page 936 character stays as it is.
void LowerAscii(char* text) {
  for (; *text != '\0'; ++text) {
    const unsigned char c = static_cast<unsigned char>(*text);
    if (IsCp936Lead(c)) {
      if (text[1] == '\0') break;
      ++text;
    } else if (c >= 'A' && c <= 'Z') {
      *text = static_cast<char>(c - 'A' + 'a');
    }
  }
}

// Appends "<separator><piece>" to text, keeping at most 255 characters.
void AppendPiece(char* text, const char* piece) {
  char joined[kTextBytes];
  FormatWholeCp936(joined, sizeof joined, "%s %s", text, piece);
  std::memcpy(text, joined, sizeof joined);
}

// Turns double quotes into single ones: the details go to the reporter as one quoted argument,
// and their title and player texts come from config.ini and the server. (0x22 is never the
// second byte of a code page 936 character.)
void SingleQuotesOnly(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text == '"') *text = '\'';
  }
}

const char* FileNameOf(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash != nullptr ? slash + 1 : "Game.exe";
}

// Appends text to line at *at (line holds size bytes; it stays terminated).
void Put(char* line, size_t size, size_t* at, const char* text) {
  for (; *text != '\0' && *at + 1 < size; ++text) line[(*at)++] = *text;
  line[*at] = '\0';
}

// Appends the decimal digits of value; as Put. No runtime formatting on a crashing thread.
void PutNumber(char* line, size_t size, size_t* at, uint32_t value) {
  char digits[11];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  char text[11];
  for (size_t i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
  text[count] = '\0';
  Put(line, size, at, text);
}

// Writes size bytes; false when they were not all written.
bool WriteAll(HANDLE file, const void* bytes, size_t size) {
  DWORD written = 0;
  return size == 0 ||
         (WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr) && written == size);
}

// The session file of session's head and frames; false when it could not be written whole.
bool WriteSessionFile(const char* path, const CrashSession& session) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool whole = WriteAll(file, session.head, session.headSize) &&
                     WriteAll(file, session.part[0], session.size[0]) &&
                     WriteAll(file, session.part[1], session.size[1]);
  CloseHandle(file);
  return whole;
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
  if (writer == nullptr) return;
  char title[kTextBytes];
  if (TitleText(title)) {
    writer->AddText(title);
    if (const char* player = PlayerText()) writer->AddText(player);
  }
  AddFlightSession(writer);
}

void CCrashReportHandler::AddFlightSession(IDumpWriter* writer) const {
  CrashSession session{};
  if (m_Sources.flightSession == nullptr || !m_Sources.flightSession(&session)) return;
  char line[96];
  size_t at = 0;
  Put(line, sizeof line, &at, kCrashSessionFile);
  if (!WriteSessionFile(kCrashSessionFile, session)) {
    Put(line, sizeof line, &at, ": could not be written");
    writer->AddText(line);
    return;
  }
  Put(line, sizeof line, &at, ": ");
  PutNumber(line, sizeof line, &at, session.messages);
  Put(line, sizeof line, &at, " messages, ");
  PutNumber(line, sizeof line, &at, session.spanMs / 1000);
  Put(line, sizeof line, &at, ".");
  PutNumber(line, sizeof line, &at, session.spanMs % 1000 / 100);
  Put(line, sizeof line, &at, " s");
  writer->AddText(line);
}

void CCrashReportHandler::BuildCommandLine(const char* modulePath, IDumpWriter* writer,
                                           void* context, char* out, size_t size) const {
  char details[kTextBytes] = {};
  const char* text = writer != nullptr ? writer->QueryText(context) : nullptr;
  FormatWholeCp936(details, sizeof details, "%s", text != nullptr ? text : "");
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
  FormatWholeCp936(numbers, sizeof numbers, "%s %04d %08x", details, recordValue, value);
  std::memcpy(details, numbers, sizeof details);

  char title[kTextBytes];
  if (TitleText(title)) AppendPiece(details, title);
  if (const char* player = PlayerText()) AppendPiece(details, player);
  SingleQuotesOnly(details);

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
