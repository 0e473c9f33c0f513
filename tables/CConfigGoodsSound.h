// Sounds per goods (Data\Scp\GoodsSound.cse), by goods id. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/GoodsRecords.h"

class CConfigGoodsSound : public CConfigTable<CConfigGoodsSound, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\GoodsSound.cse";

  explicit CConfigGoodsSound(TableServices& services) : CConfigTable(services) {}

  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader: rows from 1, key column 1 (column 2 is not read); a repeated id overwrites.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Sound of kind 0..6 (column kind + 3); 0 when the id is absent or the kind out of range.
  int32_t GoodsSound(int32_t goodsId, int32_t kind) const;

 private:
  std::map<int32_t, GoodsSoundRecord> m_sounds;
};
