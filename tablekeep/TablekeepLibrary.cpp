#include "tablekeep/TablekeepLibrary.h"

#include <new>

#include "tablekeep/TablekeepManager.h"

namespace tablekeep {

namespace {

// Zero-initialised static data: loading the library runs no code.
IResMgr* g_resMgr = nullptr;
ILogbook* g_trace = nullptr;  // kept attached; the manager writes no lines
CTablekeepManager* g_manager = nullptr;
int32_t g_refCount = 0;

}  // namespace

void ReleaseManager(CTablekeepManager* manager) {
  if (manager == nullptr || manager != g_manager) return;
  --g_refCount;
  if (g_refCount > 0) return;
  g_manager = nullptr;
  g_refCount = 0;
  delete manager;
}

}  // namespace tablekeep

extern "C" int32_t CreateTablekeepManager(ITablekeepManager** out, IResMgr* resMgr,
                                          ILogbook* trace) {
  using namespace tablekeep;
  if (out == nullptr || resMgr == nullptr) return 0;
  g_resMgr = resMgr;
  // The trace service is only held, never written to; a game whose trace log could not be
  // opened still gets its tables.
  if (g_trace == nullptr) g_trace = trace;
  if (g_manager == nullptr) {
    g_manager = new (std::nothrow) CTablekeepManager(&g_resMgr);
    if (g_manager == nullptr) return 0;
  }
  ++g_refCount;
  *out = g_manager;
  return *out != nullptr ? 1 : 0;
}
