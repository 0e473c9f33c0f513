/*
 * Maps each goods id to seven sound values taken from its row and returns one of them by kind.
 */
#include "tables/CConfigGoodsSound.h"

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

bool CConfigGoodsSound::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_sounds.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    GoodsSoundRecord sound = ZeroRecord<GoodsSoundRecord>();
    sound.goodsId = row.Int(1);
    row.Ints(sound.sounds, 3, 7);
    StoreUnderKey(m_sounds, sound.goodsId, sound);
    return true;
  });
}

int32_t CConfigGoodsSound::GoodsSound(int32_t goodsId, int32_t kind) const {
  // Guards the array index: kind 6 is the last value read, from column 9. A 0 result can also be a
  // stored 0.
  if (kind < 0 || kind > 6) return 0;
  auto found = m_sounds.find(goodsId);
  return found != m_sounds.end() ? found->second.sounds[kind] : 0;
}
