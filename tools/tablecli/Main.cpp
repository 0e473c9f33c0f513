// tablecli: makes and inspects the game's script files (usage below and in docs/scripts.md).
#include <cstdio>
#include <cstring>
#include <string>

#include "tablekeep/TablekeepSettings.h"
#include "tools/tablecli/Commands.h"

namespace {

const char kUsage[] =
    "usage: tablecli COMMAND [OPTIONS] INPUT [OUTPUT]\n"
    "  scramble   [--from-utf8] [--raw] IN.csv OUT.cse   CSV text to a scrambled CSE table\n"
    "  unscramble IN.cse OUT.csv                          CSE table back to its text\n"
    "  res        [--from-utf8] [--key K] IN.scp OUT.res  checked script, scrambled with K\n"
    "  scp        [--from-utf8] IN.scp OUT.scp            checked script, plain\n"
    "  print      [--utf8] [--key K] FILE                 header, row count and cells of a\n"
    "                                                     table, or the tree of a script\n"
    "  --from-utf8  the input is UTF-8; write code page 936\n"
    "  --raw        scramble the bytes exactly (no CR LF line ends added)\n"
    "  --utf8       print texts as UTF-8\n"
    "  --key K      the .res key (default: the library's setting)\n";

struct Command {
  const char* name;
  int (*run)(const tablecli::Options&);
  size_t files;
};

const Command kCommands[] = {
    {"scramble", tablecli::Scramble, 2}, {"unscramble", tablecli::Unscramble, 2},
    {"res", tablecli::MakeRes, 2},       {"scp", tablecli::MakeScp, 2},
    {"print", tablecli::Print, 1},
};

bool ParseOptions(int argc, char** argv, tablecli::Options* options) {
  options->key = tablekeep::kResKey;
  for (int i = 2; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--from-utf8") == 0) {
      options->fromUtf8 = true;
    } else if (std::strcmp(arg, "--utf8") == 0) {
      options->toUtf8 = true;
    } else if (std::strcmp(arg, "--raw") == 0) {
      options->raw = true;
    } else if (std::strcmp(arg, "--key") == 0 && i + 1 < argc) {
      options->key = argv[++i];
    } else if (arg[0] == '-' && arg[1] == '-') {
      return false;
    } else {
      options->files.push_back(arg);
    }
  }
  return true;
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
    if (!ParseOptions(argc, argv, &options) || options.files.size() != command.files) break;
    return command.run(options);
  }
  std::fputs(kUsage, stderr);
  return 2;
}
