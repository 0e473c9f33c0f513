// Samsara light effect bands (Data\Scp\SamsaraLightEffect.cse) in file order; the file lists
// the thresholds from the highest down. The reader sits in OnUpdate (same effect as a reload).
#pragma once

#include <vector>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/GemRecords.h"

class CConfigSamsaraLight : public CConfigTable<CConfigSamsaraLight, UpdateRule::kReaderInUpdate> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\SamsaraLightEffect.cse";

  explicit CConfigSamsaraLight(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: rows from 0, columns 0 to 5 appended in file order.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Column 1..5 of the first band (file order) whose threshold <= value; 0 otherwise.
  int32_t SamsaraLight(int32_t value, int32_t column) const;

 private:
  std::vector<SamsaraLightRecord> m_bands;
};
