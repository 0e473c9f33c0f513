/*
 * Attaches the caller's managers to one static collection and loads it, so a repeated call works
 * on the same object.
 */
#include "host/LoadAllScript.h"

#include "tables/CConfigCollection.h"

namespace {
CConfigCollection g_ConfigCollection;
}  // namespace

CConfigCollection* LoadAllScript(ITablekeepManager* tables, ITraceHelper* trace) {
  g_ConfigCollection.Attach(tables, trace);
  return g_ConfigCollection.LoadAll() ? &g_ConfigCollection : nullptr;
}
