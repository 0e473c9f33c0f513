// The table update manager of Tablekeep.dll: keeps the listeners of every script file and
// notifies them when the file is loaded or updated. One reference-counted object per library.
#pragma once

#include <cstdint>

#include "sdk/IResMgr.h"
#include "sdk/ITableSink.h"

class ILogbook;

class ITablekeepManager {
 public:
  // Called by a data table: registers sink for path, reads the file and calls OnLoad of every
  // sink of path in registration order. Non-zero when every sink accepted; zero when called
  // during another Load's notification, on null arguments, unknown extension or unreadable file.
  virtual int32_t Load(const char* path, ITableSink* sink) = 0;
  // Reads a registered path again and calls OnUpdate of its sinks; zero when path was never
  // registered, is unreadable, or a sink refused. May be called from inside a sink.
  virtual int32_t Update(const char* path) = 0;
  // Registers sink for path (not owned); a sink added twice in a row is kept once.
  virtual void AddSink(const char* path, ITableSink* sink) = 0;
  // Removes every registration of sink for path; a sink must do this before it is destroyed.
  virtual void RemoveSink(const char* path, ITableSink* sink) = 0;
  // Called once per successful CreateTablekeepManager; the last call destroys the manager.
  virtual void Release() = 0;

 protected:
  ~ITablekeepManager() = default;
};

// Export of Tablekeep.dll (undecorated cdecl): CreateTablekeepManager(out manager, resource
// manager, trace service) -> non-zero on success. The resource manager and the trace service
// stay owned by the caller.
using CreateTablekeepManagerFn = int32_t (*)(ITablekeepManager** out, IResMgr* resMgr,
                                             ILogbook* trace);
