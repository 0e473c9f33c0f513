/*
 * Chooses a loader from the last three letters of a path and leaves the result in the caller's
 * OpenedFile, as either a table or a script root. Flat tables are created and parsed here, while
 * scripts come from the resource manager, with a key passed for RES only. The caller hands the
 * result back through OpenedFile::Release when done.
 */
#include "tablekeep/TableOpener.h"

#include <cstring>
#include <new>

#include "tablekeep/AsciiText.h"
#include "tablekeep/CseTable.h"
#include "tablekeep/CsvTable.h"
#include "tablekeep/TablekeepSettings.h"

namespace tablekeep {

namespace {

enum class FileKind { kScp, kRes, kCsv, kCse, kUnknown };

FileKind KindOf(const char* path) {
  const size_t length = std::strlen(path);
  if (length < 3) return FileKind::kUnknown;
  // No dot is looked for: in "a.csv" the length is 5 and the ending starts at offset 2, but a path
  // of just "csv" matches too.
  const char* ending = path + length - 3;
  if (EqualNoCase(ending, "SCP")) return FileKind::kScp;
  if (EqualNoCase(ending, "RES")) return FileKind::kRes;
  if (EqualNoCase(ending, "CSV")) return FileKind::kCsv;
  if (EqualNoCase(ending, "CSE")) return FileKind::kCse;
  return FileKind::kUnknown;
}

template <typename Table>
ITableObject* LoadTable(const char* path) {
  Table* table = new (std::nothrow) Table();
  if (table == nullptr) return nullptr;
  // A table that fails to load is released here, because the caller receives only null and could
  // not release it.
  if (!table->LoadFile(path)) {
    table->Release();
    return nullptr;
  }
  return table->AsTableObject();
}

ResScriptNode* LoadScript(IResMgr* resMgr, const char* path, bool keyed) {
  if (resMgr == nullptr) return nullptr;
  if (!keyed) return resMgr->LoadScript(path, 0, nullptr);
  char key[kResKeyBufferSize];
  FillResKey(key);  // afresh for every call: the resource manager may scribble on it
  return resMgr->LoadScript(path, 0, key);
}

}  // namespace

void OpenedFile::Release() {
  try {
    if (script != nullptr) script->Release();
  } catch (...) {
  }
  // A separate try block, so that an exception from the script's release does not leave the table
  // unreleased.
  try {
    if (table != nullptr) table->Release();
  } catch (...) {
  }
  // With both pointers cleared, a second call does nothing.
  script = nullptr;
  table = nullptr;
}

bool OpenByExtension(const char* path, IResMgr* resMgr, OpenedFile* opened) {
  switch (KindOf(path)) {
    case FileKind::kScp: opened->script = LoadScript(resMgr, path, false); break;
    case FileKind::kRes: opened->script = LoadScript(resMgr, path, true); break;
    case FileKind::kCsv: opened->table = LoadTable<CCsvTable>(path); break;
    case FileKind::kCse: opened->table = LoadTable<CCseTable>(path); break;
    case FileKind::kUnknown: break;
  }
  return opened->table != nullptr || opened->script != nullptr;
}

}  // namespace tablekeep
