/*
 * Builds a map of gems by id and answers lookups by id or value, plus the next and the highest
 * level within a gem's group. The group queries find the gem by id first and then walk the whole
 * map, because it is ordered by id only. Returned pointers lead into the map and are good until
 * the next Read clears it.
 */
#include "tables/CConfigEquipDiamond.h"

#include "diag/TraceHelper.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"

bool CConfigEquipDiamond::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_gems.clear();
  return ForEachRow(table, 0, [this](const TableRow& row) {
    const int32_t gemId = row.Int(0);
    // Tested before anything is stored, so the first gem with the id is not overwritten.
    if (m_gems.count(gemId) != 0) {
      LogMessage(Trace(), table_text::kGemIdRepeated, FileName(), gemId);
      return false;
    }
    EquipDiamondRecord gem = ZeroRecord<EquipDiamondRecord>();
    gem.gemId = gemId;
    gem.value = row.Int(4);
    row.Ints(gem.values, 5, 12);
    // Larger cells wrap instead of failing: 257 is stored as level 1.
    gem.level = static_cast<uint8_t>(row.Int(2) & 0xFF);
    gem.group = static_cast<uint8_t>(row.Int(3) & 0xFF);
    m_gems.emplace(gemId, gem);
    return true;
  });
}

const EquipDiamondRecord* CConfigEquipDiamond::FindDiamondByValue(int32_t value) const {
  for (const auto& gem : m_gems) {
    if (gem.second.value == value) return &gem.second;
  }
  return nullptr;
}

const EquipDiamondRecord* CConfigEquipDiamond::FindDiamond(int32_t gemId) const {
  return FindIn(m_gems, gemId);
}

const EquipDiamondRecord* CConfigEquipDiamond::FindNextDiamondLevel(int32_t gemId) const {
  const EquipDiamondRecord* gem = FindDiamond(gemId);
  if (gem == nullptr) return nullptr;
  // Computed in 32 bits: for level 255 this is 256, which no 8-bit level equals, so the search
  // finds nothing.
  const int32_t next = static_cast<int32_t>(gem->level) + 1;
  for (const auto& other : m_gems) {
    if (other.second.group == gem->group && static_cast<int32_t>(other.second.level) == next) {
      return &other.second;
    }
  }
  return nullptr;
}

int32_t CConfigEquipDiamond::MaxDiamondLevel(int32_t gemId) const {
  const EquipDiamondRecord* gem = FindDiamond(gemId);
  if (gem == nullptr) return -1;
  // Starts from the gem's own level, so a gem alone in its group answers that. Gaps do not matter:
  // levels 1, 2 and 5 give 5, although FindNextDiamondLevel finds nothing after 2.
  int32_t highest = gem->level;
  for (const auto& other : m_gems) {
    if (other.second.group == gem->group && other.second.level > highest) {
      highest = other.second.level;
    }
  }
  return highest;
}
