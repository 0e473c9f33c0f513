// The fixed facts of one feature module as its helper needs them: file and export name, how a
// second Create starts, what Close releases and unloads, and how failures are reported.
#pragma once

// What Create does before loading.
enum class StartPolicy {
  kClosesFirst,      // runs Close, so a second Create starts from nothing
  kReuses,           // succeeds at once when every interface already exists
  kLoadsIfNeeded,    // goes straight to loading (keeps a library already loaded)
  kFailsWhenLoaded,  // fails at once when the library is already loaded
  kLoadsAgain,       // loads the library on every Create and does not keep its handle
};

// Whether Close calls the interfaces' Release.
enum class ReleasePolicy { kRelease, kNone };

// When the library is freed: by Close, only when the helper is destroyed, or never.
enum class UnloadPolicy { kAtClose, kAtExit, kNever };

// How the texts raised while creating (and anything else thrown) are reported.
enum class ReportFamily {
  kDebugOutput,  // text, then "\r\n", to the debugger output; the catch-all text likewise
  kErrorText,    // kept (at most 127 characters) in the helper's error text; "Unknown Error!"
  kMessageBox,   // debugger output, then a box with the first caption; the catch-all text, then
                 // the last error's system text in a box with the second caption
  kSilent,       // the text alone to the debugger output; the catch-all reports nothing
  kCatchAllBox,  // raised texts are not reported: every failure takes the catch-all path
  kLoadOnly,     // only the load failure is reported (debug output); the export text goes out
                 // as it is; nothing else
};

// The module's texts; null where the module raises no such text.
struct ModuleTexts {
  const char* loadFailure;
  const char* exportMissing;
  const char* factoryFailed;
  const char* catchAll;
  bool catchAllLineBreak;  // a separate "\r\n" follows the catch-all text
  const char* firstCaption;
  const char* secondCaption;
};

struct ModuleRow {
  const char* file;
  const char* exportName;
  StartPolicy start;
  ReleasePolicy release;
  UnloadPolicy unload;
  ReportFamily family;
  ModuleTexts texts;
};

// Room of the error text, terminator included.
constexpr int kModuleErrorTextSize = 128;
