// Gem effect level texts (Data\scp\MSEffectLevel.cse), by effect id. Reloads on update.
#pragma once

#include <unordered_map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/GemRecords.h"

class CConfigMSEffectLevel : public CConfigTable<CConfigMSEffectLevel, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\scp\\MSEffectLevel.cse";

  explicit CConfigMSEffectLevel(TableServices& services);

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 1, id column 0, text column 1; a repeated id overwrites.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The record of a 16-bit effect id, or the shared empty record (id 0, empty text).
  const MSEffectLevelRecord* MSEffectLevel(uint16_t effectId) const;

 private:
  std::unordered_map<int32_t, MSEffectLevelRecord> m_effects;
  MSEffectLevelRecord m_empty;
};
