/*
 * Stores a short list of key and value pairs for each mount and answers a query by finding the
 * mount, then searching its pairs in column order.
 */
#include "tables/CConfigHorseAvatar.h"

#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

bool CConfigHorseAvatar::Load() {
  // Done before the file is opened, so a failed load does not leave the old pairs in use.
  m_avatars.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigHorseAvatar::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_avatars.clear();
  return ForEachRow(table, 0, [this](const TableRow& row) {
    HorseAvatarRecord record = ZeroRecord<HorseAvatarRecord>();
    record.horseId = row.Int(1);
    for (int32_t pair = 0; pair < kHorseAvatarPairs; ++pair) {
      // Keys and values alternate: pair 0 takes columns 2 and 3, pair 5 columns 12 and 13.
      record.pairs[pair].first = row.Int(2 + 2 * pair);
      record.pairs[pair].second = row.Int(3 + 2 * pair);
    }
    StoreUnderKey(m_avatars, record.horseId, record);
    return true;
  });
}

int32_t CConfigHorseAvatar::HorseAvatar(int32_t horseId, int32_t key) const {
  const HorseAvatarRecord* record = FindIn(m_avatars, horseId);
  if (record == nullptr) return 0;
  for (const HorseAvatarPair& pair : record->pairs) {
    if (pair.first == key) return pair.second;
  }
  // A matching pair whose value is 0 gives the same answer as no match.
  return 0;
}
