/*
 * Loads avatar rows into a map by id and serves single values from it.
 */
#include "tables/CConfigAvatarTransfer.h"

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

bool CConfigAvatarTransfer::Load() {
  m_avatars.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigAvatarTransfer::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_avatars.clear();
  return ForEachRow(table, 0, [this](const TableRow& row) {
    AvatarTransferRecord avatar = ZeroRecord<AvatarTransferRecord>();
    // Column 1 lands in values[0], so column n is values[n - 1] and column 8 is values[7].
    row.Ints(avatar.values, 1, 8);
    StoreUnderKey(m_avatars, avatar.values[0], avatar);
    return true;
  });
}

int32_t CConfigAvatarTransfer::AvatarTransfer(int32_t avatarId, int32_t index,
                                              int32_t* value) const {
  auto found = m_avatars.find(avatarId);
  if (found == m_avatars.end()) return 0;
  // Written before the index check, so a caller passing index 0 still gets *value for a known
  // avatar, although the result is 0.
  if (value != nullptr) *value = found->second.values[7];
  if (index < 1 || index > 5) return 0;
  return found->second.values[index];
}
