// Mishap.dll stand-in: the crash reporter program (a program despite its file name, started by
// the crash report handler). It records the command line it was given in Mishap.txt in its
// working directory, where the crash files lie, and ends.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  FILE* report = std::fopen("Mishap.txt", "wb");
  if (report == nullptr) return 1;
  std::fprintf(report, "%s\r\n", GetCommandLineA());
  std::fclose(report);
  return 0;
}
