// A resource manager over the portable structured-script reader, for programs that load the
// game data without Depot.dll (the data checker, the native tests and the benchmark). Reasons
// for a failed read go to the trace wrapper, as the stand-in module does.
#pragma once

#include "sdk/IResMgr.h"

class ITraceHelper;

class CScriptResMgr : public IResMgr {
 public:
  explicit CScriptResMgr(ITraceHelper* trace) : m_trace(trace) {}
  CScriptResMgr(const CScriptResMgr&) = delete;
  CScriptResMgr& operator=(const CScriptResMgr&) = delete;
  ~CScriptResMgr() = default;

  // Called by the table manager: the parsed script (caller releases it) or null.
  ResScriptNode* LoadScript(const char* path, int32_t flags, const char* key) override;
  // Owned by its creator, which destroys it; Release does nothing.
  void Release() override {}

 private:
  ITraceHelper* m_trace;
};
