// The tool's subcommands. Each returns the process exit code and writes its errors to stderr.
#pragma once

#include <string>
#include <vector>

namespace tablecli {

struct Options {
  bool fromUtf8 = false;  // convert the input from UTF-8 to code page 936 first
  bool toUtf8 = false;    // print: show texts as UTF-8
  bool raw = false;       // scramble: keep the bytes exactly, line ends included
  std::string key;        // .res key
  std::vector<std::string> files;
};

int Scramble(const Options& options);    // CSV text -> CSE
int Unscramble(const Options& options);  // CSE -> CSV text
int MakeRes(const Options& options);     // .scp -> .res (checked first)
int MakeScp(const Options& options);     // .scp -> .scp in code page 936 (checked first)
int Print(const Options& options);       // table or script -> stdout

}  // namespace tablecli
