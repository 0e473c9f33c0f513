/*
 * Reads a script through the depot reader; a failed read yields null and one trace line with the
 * reason.
 */
#include "tools/dataload/ScriptResMgr.h"

#include <string>

#include "diag/TraceHelper.h"
#include "modules/depot/ScriptFile.h"

ResScriptNode* CScriptResMgr::LoadScript(const char* path, int32_t, const char* key) {
  std::string error;
  ResScriptNode* root = depot::LoadScriptFile(path, key, &error);
  if (root == nullptr) LogMessage(m_trace, "Error : CScriptResMgr::LoadScript() : %s", error.c_str());
  return root;
}
