// The tables' benchmarks' game folder: the full-size synthetic data set written into a
// temporary folder of its own, the working directory moved there, and the table manager over
// it with a trace whose lines are kept. The owner releases the manager and removes the folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "diag/TraceHelper.h"
#include "platform/WorkingDirectory.h"
#include "sdk/ITablekeepManager.h"
#include "tablekeep/TablekeepLibrary.h"
#include "tools/datagen/SyntheticData.h"
#include "tools/dataload/RecordingLogbook.h"
#include "tools/dataload/ScriptResMgr.h"

struct SyntheticGame {
  CRecordingLogbook logbook;
  ITraceHelper trace;
  CScriptResMgr resMgr{&trace};
  ITablekeepManager* manager = nullptr;
  std::string folder;

  // Writes the set into the temporary folder name and makes the manager; false when either
  // fails (the set's reason on stderr).
  bool Prepare(const char* name) {
    folder = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove_all(folder);
    std::string error;
    if (!WriteSyntheticData(folder, "", SyntheticSizes(), &error)) {
      std::fprintf(stderr, "bench: %s\n", error.c_str());
      return false;
    }
    if (!ChangeDirectory(folder.c_str())) return false;
    trace.Attach(&logbook);
    return CreateTablekeepManager(&manager, &resMgr, &logbook) != 0;
  }
};
