// Opening a script file by the last three letters of its name: flat tables (CSV, CSE) are read
// here, structured scripts (SCP, RES) by the resource manager.
#pragma once

#include "sdk/IResMgr.h"
#include "sdk/ITableObject.h"

namespace tablekeep {

struct OpenedFile {
  ITableObject* table = nullptr;
  ResScriptNode* script = nullptr;
  // Releases what was opened (script root first, then the table); exceptions are swallowed.
  void Release();
};

// Opens path with its caller's spelling; false for a short path, an unknown ending, a file that
// cannot be read or a resource manager that returns no root. resMgr may be null only for flat
// tables.
bool OpenByExtension(const char* path, IResMgr* resMgr, OpenedFile* opened);

}  // namespace tablekeep
