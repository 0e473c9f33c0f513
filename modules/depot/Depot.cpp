/*
 * Serves script loads: reads through LoadScriptFile, and on failure returns null after writing the
 * reason to the trace.
 */
#include "modules/depot/Depot.h"

#include <new>
#include <string>

#include "modules/depot/ScriptFile.h"

namespace depot {

CDepot::CDepot(ILogbook* trace) { m_trace.Attach(trace); }

ResScriptNode* CDepot::LoadScript(const char* path, int32_t flags, const char* key) {
  (void)flags;  // reserved
  std::string error;
  CScriptNode* root = nullptr;
  // Exceptions end here, so callers see them as a null root too.
  try {
    root = LoadScriptFile(path, key, &error);
  } catch (...) {
    error = "unexpected failure";
  }
  if (root == nullptr) {
    LogMessage(&m_trace, "Error : CDepot::LoadScript() : %s", error.c_str());
  }
  return root;
}

void CDepot::Release() { delete this; }

}  // namespace depot

extern "C" int CreateDepot(int32_t version, ILogbook* trace, IResMgr** out) {
  // A refused call leaves *out as it was.
  if (out == nullptr || version != kDepotVersion) return 0;
  *out = new (std::nothrow) depot::CDepot(trace);
  return *out != nullptr ? 1 : 0;
}
