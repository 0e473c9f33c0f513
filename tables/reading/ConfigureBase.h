// The base of the guardian tables: both notifications of the table manager reach the derived
// table's Parse, the file is loaded through Create with its own three trace messages, and
// Random draws the values the guardian lookups pick from weighted lists and ranges.
#pragma once

#include <cstdint>

#include "sdk/ITableSink.h"
#include "tables/reading/RandomSource.h"
#include "tables/reading/TableServices.h"

class ConfigureBase : public ITableSink {
 public:
  // Called by the manager for a Load: Parse with the same arguments.
  bool OnLoad(ITableObject* table, ResScriptNode* script, const char* path) override;
  // Called by the manager for an Update: the same Parse again.
  bool OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) override;
  virtual ~ConfigureBase();
  // The derived table's reader (path only for its messages); the base reads nothing and
  // answers true.
  virtual int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path);

  // Called by the guardian table set: loads path (static storage, kept for the registration)
  // through the manager with this table as sink. False, with its message, for a null path, a
  // missing manager or a failed load.
  int32_t Create(const char* path);
  // A value from low up to, not including, high (low itself when high equals low). Every
  // 10001st draw of a table first reseeds the generator with the tick count.
  int32_t Random(int32_t high, int32_t low);
  uint32_t DrawCounter() const { return m_drawCounter; }

  ConfigureBase(const ConfigureBase&) = delete;
  ConfigureBase& operator=(const ConfigureBase&) = delete;

 protected:
  // services and random are borrowed for the table's life.
  ConfigureBase(TableServices& services, IRandomSource& random);
  ITraceHelper* Trace() const { return m_services->trace; }

 private:
  uint32_t m_drawCounter = 0;
  TableServices* m_services;
  IRandomSource* m_random;
};
