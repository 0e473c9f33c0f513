// The resource-manager stand-in: reads structured scripts for the table manager and the
// feature modules; reasons for a failed read go to the trace service.
#pragma once

#include "diag/TraceHelper.h"
#include "sdk/IResMgr.h"

namespace depot {

class CDepot : public IResMgr {
 public:
  explicit CDepot(ILogbook* trace);
  CDepot(const CDepot&) = delete;
  CDepot& operator=(const CDepot&) = delete;

  ResScriptNode* LoadScript(const char* path, int32_t flags, const char* key) override;
  void Release() override;
  virtual ~CDepot() = default;

 private:
  ITraceHelper m_trace;
};

}  // namespace depot
