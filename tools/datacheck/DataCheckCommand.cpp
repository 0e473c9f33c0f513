/*
 * Turns an argument list into the texts and exit code of one check of a game folder, without
 * touching the process's own streams. Parse gathers the flags and the folder, or an error that
 * ends the run before any folder is opened. CheckDataFolder then does the loading, and its
 * findings pass through the Printer into the output text, followed by a verdict line in most
 * cases. The exit code is settled last, from the load result and the two flags that tighten it.
 */
#include "tools/datacheck/DataCheckCommand.h"

#include <cstdio>

#include "tools/dataload/DataFolderCheck.h"
#include "tools/tablecli/Cp936.h"

namespace {

const char kUsage[] =
    "usage: datacheck [--strict] [--lint] [--utf8] GAMEFOLDER\n"
    "Loads GAMEFOLDER\\Data through the game's data tables and prints every line they write.\n"
    "  --strict  fail (exit 1) when any line was written, not only when loading failed\n"
    "  --lint    also name every cell read only in part: a number column holding text such as\n"
    "            \"x\" or \"12a\", a row shorter than its reader, a file whose last line is not\n"
    "            ended; exit 1 when there is any\n"
    "  --utf8    print in UTF-8 instead of the game's code page 936\n"
    "Exit status: 0 the data loaded, 1 it did not (or --strict/--lint found lines), 2 bad usage.\n";

struct Options {
  bool strict = false;
  bool lint = false;
  bool utf8 = false;
  bool help = false;
  std::string folder;
  std::string error;  // set for bad usage
};

Options Parse(const std::vector<std::string>& args) {
  Options options;
  for (const std::string& arg : args) {
    if (arg == "--strict") {
      options.strict = true;
    } else if (arg == "--lint") {
      options.lint = true;
    } else if (arg == "--utf8") {
      options.utf8 = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (!arg.empty() && arg[0] == '-') {
      // Parsing goes on after an error, so with several bad arguments the last one is the one
      // reported.
      options.error = "datacheck: unknown option " + arg + "\n";
    } else if (options.folder.empty()) {
      options.folder = arg;
    } else {
      options.error = "datacheck: only one GAMEFOLDER, got also " + arg + "\n";
    }
  }
  // An empty argument leaves folder empty and so ends here too; a request for help needs no
  // folder.
  if (options.error.empty() && !options.help && options.folder.empty()) {
    options.error = "datacheck: no GAMEFOLDER given\n";
  }
  return options;
}

class Printer {
 public:
  explicit Printer(bool utf8) : m_utf8(utf8) {}
  // Adds text (code page 936, as the tables write it) and a line end.
  void Line(std::string* to, const std::string& text) const {
    // Text that does not convert goes out in its original bytes, so no line is lost.
    std::string converted;
    std::string error;
    if (m_utf8 && tablecli::Cp936ToUtf8(text, &converted, &error)) {
      *to += converted;
    } else {
      *to += text;
    }
    *to += '\n';
  }

 private:
  bool m_utf8;
};

// format must hold exactly one %u, which matches the cast.
std::string Counted(const char* format, size_t count) {
  char text[128];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(count));
  return text;
}

}  // namespace

DataCheckOutput RunDataCheck(const std::vector<std::string>& args) {
  DataCheckOutput output;
  const Options options = Parse(args);
  // Tested before help, so "--help --bad" is bad usage with status 2.
  if (!options.error.empty()) {
    output.err = options.error + kUsage;
    output.exitCode = 2;
    return output;
  }
  if (options.help) {
    output.out = kUsage;
    return output;
  }
  const Printer print(options.utf8);
  DataCheckOptions check;
  check.lint = options.lint;
  const DataCheckResult result = CheckDataFolder(options.folder.c_str(), check);
  if (!result.folderFound || !result.dataFound) {
    output.err = result.folderFound
                     ? "datacheck: " + options.folder + " holds no Data folder\n"
                     : "datacheck: no such folder: " + options.folder + "\n";
    output.exitCode = 1;
    return output;
  }
  // The findings are printed before the load result is looked at, so a failed load shows them as
  // well.
  for (const std::string& line : result.lines) print.Line(&output.out, line);
  for (const std::string& path : result.missingFiles) print.Line(&output.out, "missing file: " + path);
  for (const std::string& path : result.emptyFiles) print.Line(&output.out, "empty file: " + path);
  for (const std::string& finding : result.lint) print.Line(&output.out, "lint: " + finding);
  if (!result.loaded) {
    print.Line(&output.out, "LoadAll stopped at " + result.stoppedAt +
                                Counted(" (%u lines)", result.lines.size()));
    output.exitCode = 1;
    return output;
  }
  // With --lint and no findings there is no verdict line; the exit code alone tells the result.
  if (!options.lint) {
    print.Line(&output.out, Counted("LoadAll succeeded (%u lines)", result.lines.size()));
  } else if (!result.lint.empty()) {
    print.Line(&output.out, Counted("LoadAll succeeded (%u lint findings)", result.lint.size()));
  }
  // Missing and empty files are listed above but do not count here: with --strict, 0 lines and one
  // missing file still give 0.
  const bool unclean = (options.strict && !result.lines.empty()) ||
                       (options.lint && !result.lint.empty());
  output.exitCode = unclean ? 1 : 0;
  return output;
}
