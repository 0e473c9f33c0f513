// tablecli: makes and inspects the game's script files (usage below and in docs/tools.md).
#include <cstdio>
#include <cstring>
#include <string>

#include "tablekeep/TablekeepSettings.h"
#include "tools/tablecli/Commands.h"

namespace {

const char kUsage[] =
    "usage: tablecli COMMAND [OPTIONS] INPUT [OUTPUT]\n"
    "  scramble   [--from-utf8|--cp936] [--raw] IN.csv OUT.cse  CSV text to a scrambled CSE\n"
    "  unscramble [--to-utf8] [--raw] IN.cse OUT.csv            CSE table back to its text\n"
    "  res        [--from-utf8|--cp936] [--key K] IN.scp OUT.res  checked script, scrambled\n"
    "  scp        [--from-utf8|--cp936] IN.scp OUT.scp          checked script, plain\n"
    "  print      [--utf8] [--key K] FILE                       header, row count and cells\n"
    "                                                           of a table, or a script's tree\n"
    "  --from-utf8  the input is UTF-8: write code page 936\n"
    "  --cp936      the input is code page 936 already (UTF-8 input is refused without either)\n"
    "  --to-utf8    write the text as UTF-8 (for editing; scramble --from-utf8 takes it back)\n"
    "  --raw        scramble or unscramble the bytes exactly: no CR LF added, nothing checked\n"
    "  --utf8       print texts as UTF-8\n"
    "  --key K      the .res key (default: the library's setting)\n";

// One bit per option, so a command's accepted set is a plain OR of them.
enum Option : unsigned {
  kFromUtf8 = 1, kCp936 = 2, kToUtf8 = 4, kRaw = 8, kKey = 16, kUtf8 = 32
};

// A row of the dispatch table: main finds it by name, checks the arguments against it and calls
// run.
struct Command {
  const char* name;
  int (*run)(const tablecli::Options&);
  // The exact number of file arguments; more or fewer brings up the usage text.
  size_t files;
  unsigned options;  // the options the command takes
};

const Command kCommands[] = {
    {"scramble", tablecli::Scramble, 2, kFromUtf8 | kCp936 | kRaw},
    {"unscramble", tablecli::Unscramble, 2, kToUtf8 | kRaw},
    {"res", tablecli::MakeRes, 2, kFromUtf8 | kCp936 | kKey},
    {"scp", tablecli::MakeScp, 2, kFromUtf8 | kCp936},
    {"print", tablecli::Print, 1, kUtf8 | kKey},
};

// Ties an option's spelling to its permission bit and to the bool in Options that it sets.
struct Flag {
  const char* text;
  Option option;
  bool tablecli::Options::*field;
};

// --to-utf8 and --utf8 set the same field but have separate bits, so print refuses the first and
// unscramble the second. --key is absent because it takes a value.
const Flag kFlags[] = {
    {"--from-utf8", kFromUtf8, &tablecli::Options::fromUtf8},
    {"--cp936", kCp936, &tablecli::Options::cp936},
    {"--to-utf8", kToUtf8, &tablecli::Options::toUtf8},
    {"--raw", kRaw, &tablecli::Options::raw},
    {"--utf8", kUtf8, &tablecli::Options::toUtf8},
};

// Reads the arguments after the command; false on an option the command does not take.
bool ParseOptions(int argc, char** argv, const Command& command, tablecli::Options* options) {
  // The default goes in first, so a --key argument replaces it; with several, the last one counts.
  options->key = tablekeep::kResKey;
  for (int i = 2; i < argc; ++i) {
    const char* arg = argv[i];
    // Anything without two leading dashes is a file, so options and files may be mixed, but the
    // files keep their order: input, then output.
    if (std::strncmp(arg, "--", 2) != 0) {
      options->files.push_back(arg);
      continue;
    }
    // The next argument becomes the key whatever it looks like. A --key without a value, or for a
    // command that takes none, falls through to the table, isn't found there and is rejected.
    if (std::strcmp(arg, "--key") == 0 && (command.options & kKey) != 0 && i + 1 < argc) {
      options->key = argv[++i];
      continue;
    }
    const Flag* found = nullptr;
    for (const Flag& flag : kFlags) {
      if (std::strcmp(arg, flag.text) == 0 && (command.options & flag.option) != 0) found = &flag;
    }
    if (found == nullptr) return false;
    options->*(found->field) = true;
  }
  // The two options make opposite claims about the input's encoding, so giving both is an error.
  return !(options->fromUtf8 && options->cp936);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  for (const Command& command : kCommands) {
    if (std::strcmp(argv[1], command.name) != 0) continue;
    tablecli::Options options;
    // Leaving the loop leads to the same usage text and exit code 2 as an unknown command.
    if (!ParseOptions(argc, argv, command, &options) || options.files.size() != command.files)
      break;
    return command.run(options);
  }
  std::fputs(kUsage, stderr);
  return 2;
}
