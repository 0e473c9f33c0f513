// The tool's subcommands. Each returns the process exit code and writes its errors to stderr.
#pragma once

#include <string>
#include <vector>

namespace tablecli {

struct Options {
  bool fromUtf8 = false;  // convert the input from UTF-8 to code page 936 first
  bool cp936 = false;     // the input is code page 936 already, even where it reads as UTF-8
  bool toUtf8 = false;    // unscramble and print: write texts as UTF-8
  bool raw = false;       // scramble, unscramble: keep the bytes exactly, unchecked
  std::string key;        // .res key
  std::vector<std::string> files;
};

int Scramble(const Options& options);    // CSV text -> CSE
int Unscramble(const Options& options);  // CSE -> CSV text
int MakeRes(const Options& options);     // .scp -> .res (checked first)
int MakeScp(const Options& options);     // .scp -> .scp in code page 936 (checked first)
int Print(const Options& options);       // table or script -> stdout

// Shared steps of the commands.
// Makes text code page 936: converts it from UTF-8 when asked; otherwise refuses UTF-8 text
// (which the game would show wrongly) unless the input is declared code page 936. False, with
// *error set, on refusal or a failed conversion.
bool ToGameText(const Options& options, std::string* text, std::string* error);
// Unscrambles the bytes of a CSE file and checks that they are a table's text; false with
// *error saying why not (cut short or not a CSE; plain text under a .cse name).
bool UnscrambleChecked(const std::string& bytes, std::string* text, std::string* error);

}  // namespace tablecli
