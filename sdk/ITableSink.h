// The listener of one or more script files, implemented by every data table of Game.
#pragma once

#include "sdk/IResMgr.h"
#include "sdk/ITableObject.h"

class ITableSink {
 public:
  // Called by the manager for a Load of path. Flat files (CSV, CSE): table set, script null;
  // structured files (SCP, RES): table null, script is the root. path is the caller's text.
  // Both objects live only for this call. Returns true when the content was accepted.
  virtual bool OnLoad(ITableObject* table, ResScriptNode* script, const char* path) = 0;
  // Called by the manager for an Update of path; arguments and lifetime as OnLoad.
  virtual bool OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) = 0;

 protected:
  ~ITableSink() = default;
};
