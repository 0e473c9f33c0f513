// The library-wide state behind the export: the resource manager of the latest creation, the
// trace service, the single manager and its reference count.
#pragma once

#include <cstdint>

#include "sdk/ILogbook.h"
#include "sdk/ITablekeepManager.h"

namespace tablekeep {

class CTablekeepManager;

// Called by the manager's Release: one reference less; the last destroys the manager.
void ReleaseManager(CTablekeepManager* manager);

}  // namespace tablekeep

// The export of Tablekeep.dll (undecorated cdecl). Non-zero when *out holds the manager.
extern "C" int32_t CreateTablekeepManager(ITablekeepManager** out, IResMgr* resMgr,
                                          ILogbook* trace);
