/*
 * Makes the two script outputs, a scrambled .res or a plain .scp, from one script source. Both
 * commands go through ReadCheckedScript first, so nothing is written unless the source was read,
 * converted and parsed.
 */
#include <cstdio>
#include <memory>

#include "modules/depot/ScriptParser.h"
#include "modules/depot/ScriptScramble.h"
#include "tools/tablecli/Commands.h"
#include "tools/tablecli/FileBytes.h"

namespace tablecli {

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "tablecli: %s\n", message.c_str());
  return 1;
}

// Reads a .scp source, converts it when asked, and checks that it parses.
bool ReadCheckedScript(const Options& options, std::string* text) {
  const std::string& in = options.files[0];
  std::string error;
  if (!ReadFileBytes(in, text)) {
    Fail(in + ": cannot read");
    return false;
  }
  // Conversion comes before parsing, so that the parser judges the very bytes that will be
  // written.
  if (!ToGameText(options, text, &error)) {
    Fail(in + ": " + error);
    return false;
  }
  depot::CScriptNode* root = depot::ParseScript(text->data(), text->size(), in.c_str(), &error);
  if (root == nullptr) {
    Fail(error);
    return false;
  }
  // The tree only proves that the text parses; the output is made from text.
  root->Release();
  return true;
}

}  // namespace

int MakeRes(const Options& options) {
  std::string text;
  if (!ReadCheckedScript(options, &text)) return 1;
  // Works in place and comes after the check, since the parser needs the readable text.
  depot::ScrambleScript(&text[0], text.size(), options.key.c_str());
  if (!WriteFileBytes(options.files[1], text)) return Fail(options.files[1] + ": cannot write");
  return 0;
}

int MakeScp(const Options& options) {
  std::string text;
  if (!ReadCheckedScript(options, &text)) return 1;
  if (!WriteFileBytes(options.files[1], text)) return Fail(options.files[1] + ": cannot write");
  return 0;
}

}  // namespace tablecli
