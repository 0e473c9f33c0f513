// Loads the table library the way Game does (LoadLibrary/GetProcAddress; dlopen in the native
// build) so that every test sees a freshly loaded library with no state.
#pragma once

#include "sdk/ITablekeepManager.h"
#include "platform/Platform.h"

class TablekeepModule {
 public:
  TablekeepModule();
  ~TablekeepModule();
  TablekeepModule(const TablekeepModule&) = delete;
  TablekeepModule& operator=(const TablekeepModule&) = delete;

  bool Loaded() const { return m_factory != nullptr; }
  int32_t Create(ITablekeepManager** out, IResMgr* resMgr, ILogbook* trace) const {
    return m_factory(out, resMgr, trace);
  }

 private:
  platform::ModuleHandle m_module = nullptr;
  CreateTablekeepManagerFn m_factory = nullptr;
};
