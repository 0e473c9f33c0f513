// Mishap.dll stand-in: the crash reporter program (a program despite its file name, started by
// the crash report handler with  "<program>" "<details>"  after its own name). It keeps a copy
// of the report in Log\Mishap.txt of its working directory, where the crash files lie, then
// shows the report (program, details and the error log) until the player closes it.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The next double-quoted item from cursor on (its text without the quotes); cursor moves past it.
std::string NextQuoted(const char*& cursor) {
  const char* open = std::strchr(cursor, '"');
  if (open == nullptr) {
    cursor += std::strlen(cursor);
    return std::string();
  }
  const char* close = std::strchr(open + 1, '"');
  if (close == nullptr) close = open + 1 + std::strlen(open + 1);
  cursor = *close != '\0' ? close + 1 : close;
  return std::string(open + 1, close);
}

// The rest of a command line after its first word (the program's own name).
const char* AfterFirstWord(const char* commandLine) {
  const char* cursor = commandLine;
  if (*cursor == '"') {
    const char* close = std::strchr(cursor + 1, '"');
    return close != nullptr ? close + 1 : cursor + std::strlen(cursor);
  }
  while (*cursor != '\0' && *cursor != ' ') ++cursor;
  return cursor;
}

// The head of the error log the crash-dump module wrote (at most 4 KB).
std::string ErrorLogHead() {
  FILE* log = std::fopen("Errorlog.txt", "rb");
  if (log == nullptr) return std::string();
  char head[4096];
  const size_t read = std::fread(head, 1, sizeof head, log);
  std::fclose(log);
  return std::string(head, read);
}

void KeepCopy(const char* commandLine) {
  CreateDirectoryA("Log", nullptr);
  FILE* copy = std::fopen("Log\\Mishap.txt", "wb");
  if (copy == nullptr) return;
  std::fprintf(copy, "%s\r\n", commandLine);
  std::fclose(copy);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const char* commandLine = GetCommandLineA();
  KeepCopy(commandLine);

  const char* cursor = AfterFirstWord(commandLine);
  const std::string program = NextQuoted(cursor);
  const std::string details = NextQuoted(cursor);
  const std::string report = "Program: " + program + "\r\nDetails: " + details + "\r\n\r\n" +
                             ErrorLogHead();
  MessageBoxA(nullptr, report.c_str(), "Mishap", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  return 0;
}
