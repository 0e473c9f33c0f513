// Fragment exchange (Data\Scp\FragmentExchange.cse), by sale id: rows of type 1 or 2 are kept
// (a repeated sale id is reported and the later row kept), any other type is reported and
// dropped. Never fails a load once the file is read. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/GemRecords.h"

class CConfigFragmentExchange : public CConfigTable<CConfigFragmentExchange, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\FragmentExchange.cse";

  explicit CConfigFragmentExchange(TableServices& services) : CConfigTable(services) {}
  virtual ~CConfigFragmentExchange() = default;

  // Called by LoadAll: loads the file; no line of its own.
  bool Load() { return LoadFile(kPath, LoadReport::kSilent); }
  // The reader: rows from 2, type column 0, sale id and values columns 2 to 9.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  const FragmentExchangeRecord* FindFragmentExchange(int32_t saleId) const;

 private:
  std::map<int32_t, FragmentExchangeRecord> m_exchanges;
};
