/*
 * Loads five files into record stores and indexes all their goods by id in one map. Read turns the
 * path into a file kind, and ReadFile adds a chunk to the matching store, fills one record per new
 * id and points a map entry at it. Lookups go through that map; the typed ones also check kind and
 * class in Typed. A miss yields a zero record held by this object, so callers get a readable
 * record and not null.
 */
#include "tables/CConfigGoods.h"

#include <cstring>
#include <limits>

#include "diag/TraceHelper.h"
#include "tables/reading/LargeCopy.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableMessages.h"
#include "tables/reading/TableReading.h"
#include "tables/reading/TextCompare.h"

namespace {

// Growth of the upgradable values per level 1 to 9 (index 0 unused).
constexpr double kGrowthRate[kEquipmentLevels] = {0, 0.05, 0.06, 0.07, 0.08, 0.09,
                                                  0.10, 0.12, 0.14, 0.17};
// Fixed amount added at each level on top of the rate's share of the level 0 value.
constexpr double kGrowthAddend[kEquipmentLevels] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5};

// Reads columns 0 to 26, the layout shared by all five files. It does not set extraValue, so
// callers zero the record first.
void ReadBase(const TableRow& row, GoodsBaseRecord& base) {
  base.goodsId = row.Int(0);
  row.CopyTextTo(base.name, 1);
  row.Ints(base.values, 2, 15);
  row.CopyTextTo(base.description, 17);
  row.Ints(base.moreValues, 18, 9);
}

int32_t GrownValue(int32_t previous, int32_t base, int level) {
  // A value below 1 becomes 0 at level 1 and stays 0, since each level starts from the one before.
  if (previous < 1) return 0;
  // The rate applies to the level 0 value, so growth does not compound; the 0.5 makes the cast
  // below round to nearest. With a base of 100, level 1 is 100 + 5 + 1 + 0.5, cut to 106, and
  // level 2 is 106 + 6 + 1 + 0.5, cut to 113.
  const double grown = previous + (base * kGrowthRate[level] + kGrowthAddend[level] + 0.5);
  // Must come before the cast, because converting a double outside the int32_t range is undefined.
  if (grown >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(grown);
}

// Fills every byte of equipment: level 0 from the row (zeros first), levels 1 to 9 grown.
void ReadEquipment(const TableRow& row, EquipmentRecord& equipment) {
  EquipmentLevelRecord& first = equipment.levels[0];
  // Fields that no column sets would otherwise keep whatever the caller's memory held, and the
  // level loop would copy it into all ten levels.
  std::memset(&first, 0, sizeof first);
  ReadBase(row, first.base);
  row.Ints(first.pairValues, 27, 2);
  row.Ints(first.upgradeValues, 29, 15);
  row.Ints(first.moreValues, 46, 24);
  // Pair 0 has its own place in columns 44 and 45; pairs 1 to 9 follow later, from columns 70 and
  // 71 up to 86 and 87.
  first.pairFirst[0] = row.Int(44);
  first.pairSecond[0] = row.Int(45);
  for (int pair = 1; pair < 10; ++pair) {
    first.pairFirst[pair] = row.Int(68 + 2 * pair);
    first.pairSecond[pair] = row.Int(69 + 2 * pair);
  }
  row.Ints(first.lastValues, 88, 3);
  for (int level = 1; level < kEquipmentLevels; ++level) {
    // Copies the whole previous level, so only the upgradable values differ between levels.
    equipment.levels[level] = equipment.levels[level - 1];
    for (int v = kUpgradableFirst; v < kUpgradableFirst + kUpgradableCount; ++v) {
      equipment.levels[level].upgradeValues[v] =
          GrownValue(equipment.levels[level - 1].upgradeValues[v], first.upgradeValues[v], level);
    }
  }
}

void ReadMedicament(const TableRow& row, MedicamentRecord& medicament) {
  medicament = ZeroRecord<MedicamentRecord>();
  ReadBase(row, medicament.base);
  row.Ints(medicament.values, 27, 5);
  // Column 32 follows the five values of columns 27 to 31 but is kept in the base part, where
  // FindGoods can show it too.
  medicament.base.extraValue = row.Int(32);
}

void ReadXiuyanDuty(const TableRow& row, XiuyanDutyRecord& duty) {
  duty = ZeroRecord<XiuyanDutyRecord>();
  ReadBase(row, duty.base);
  row.Ints(duty.values, 27, 3);
}

}  // namespace

CConfigGoods::CConfigGoods(TableServices& services)
    : CConfigTable(services),
      m_zeroBase(ZeroRecord<GoodsBaseRecord>()),
      m_zeroEquipment(ZeroRecord<EquipmentLevelRecord>()),
      m_zeroMedicament(ZeroRecord<MedicamentRecord>()),
      m_zeroValuables(ZeroRecord<GoodsBaseRecord>()) {}

bool CConfigGoods::Load() {
  // A failure leaves the goods of the files before it in the map.
  for (const char* path : kPaths) {
    if (!LoadFile(path, LoadReport::kWriteLine)) return false;
  }
  return true;
}

bool CConfigGoods::Read(ITableObject* table, ResScriptNode*, const char* path) {
  for (int32_t kind = kGoodsFileEquipment; kind <= kGoodsFileXiuyanDuties; ++kind) {
    // Kinds count from 1 and kPaths from 0, hence the -1: Equipment.cse is kPaths[0] and kind 1.
    if (SameTextIgnoringCase(path, kPaths[kind - 1])) return ReadFile(table, kind);
  }
  return false;
}

bool CConfigGoods::ReadFile(ITableObject* table, int32_t kind) {
  if (table == nullptr) return false;
  // NewRecord does not check bounds. It relies on the chunk having a slot for every row that
  // stores a record; repeated ids use none.
  const size_t rows = static_cast<size_t>(table->GetCount());
  // The chunk must be added before the rows are read, because NewRecord takes from the last chunk
  // of the store.
  if (kind == kGoodsFileEquipment) {
    AddChunk(m_equipment, rows);
  } else if (kind == kGoodsFileMedicament || kind == kGoodsFileXiuyanDuties) {
    AddChunk(m_medicaments, rows);
  } else {
    AddChunk(m_plain, rows);
  }
  return ForEachRow(table, 1, [this, kind](const TableRow& row) {
    const int32_t goodsId = row.Int(0);
    // One search serves both the repeat check and the insertion hint.
    auto slot = InsertPosition(m_goods, goodsId);
    // The map spans all files, so an id in Equipment.cse wins over the same id in Valuables.cse,
    // which loads later.
    if (slot != m_goods.end() && slot->first == goodsId) {
      LogMessage(Trace(), table_text::kGoodsIdRepeated, goodsId);
      return true;
    }
    // Every case below must set base, because FindGoods returns it and Typed reads through it
    // without a null check.
    Entry& entry =
        m_goods.emplace_hint(slot, goodsId, Entry{kind, nullptr, nullptr, nullptr})->second;
    switch (kind) {
      case kGoodsFileEquipment: {
        // Built where it stays in the cache, then stored with one copy: the ten levels of
        // every row are the bulk of what the goods load writes.
        EquipmentRecord levels;
        ReadEquipment(row, levels);
        EquipmentRecord& equipment = NewRecord(m_equipment);
        CopyLargeRecord(&equipment, &levels, sizeof levels);
        entry.equipment = &equipment;
        // Points at level 0, so FindGoods and the class check in Typed need no level.
        entry.base = &equipment.levels[0].base;
        break;
      }
      case kGoodsFileMedicament:
      // Both kinds share one store; entry.kind keeps them apart, so FindMedicament does not answer
      // with an item of XiuyanDuties.cse.
      case kGoodsFileXiuyanDuties: {
        MedicamentRecord& medicament = NewRecord(m_medicaments);
        if (kind == kGoodsFileMedicament) {
          ReadMedicament(row, medicament);
        } else {
          ReadXiuyanDuty(row, medicament);
        }
        entry.medicament = &medicament;
        entry.base = &medicament.base;
        break;
      }
      // Warrants and valuables have nothing beyond the base part.
      default: {
        GoodsBaseRecord& plain = NewRecord(m_plain);
        plain = ZeroRecord<GoodsBaseRecord>();
        ReadBase(row, plain);
        entry.base = &plain;
        break;
      }
    }
    return true;
  });
}

const CConfigGoods::Entry* CConfigGoods::Typed(int32_t goodsId, int32_t kind,
                                               int32_t goodsClass) const {
  auto found = m_goods.find(goodsId);
  if (found == m_goods.end()) return nullptr;
  const Entry& entry = found->second;
  // The kind test also protects the callers: equipment and medicament are null in entries of other
  // kinds, and FindEquipment dereferences its pointer.
  if (entry.kind != kind || entry.base->values[kGoodsValueClass] != goodsClass) return nullptr;
  return &entry;
}

const GoodsBaseRecord* CConfigGoods::FindGoods(int32_t goodsId) const {
  auto found = m_goods.find(goodsId);
  return found != m_goods.end() ? found->second.base : &m_zeroBase;
}

const EquipmentLevelRecord* CConfigGoods::FindEquipment(int32_t goodsId, int32_t level) const {
  // Checked first because level indexes the ten-level array directly.
  if (level < 0 || level >= kEquipmentLevels) return &m_zeroEquipment;
  const Entry* entry = Typed(goodsId, kGoodsFileEquipment, kGoodsEquipment);
  return entry != nullptr ? &entry->equipment->levels[level] : &m_zeroEquipment;
}

const MedicamentRecord* CConfigGoods::FindMedicament(int32_t goodsId) const {
  const Entry* entry = Typed(goodsId, kGoodsFileMedicament, kGoodsMedicament);
  return entry != nullptr ? entry->medicament : &m_zeroMedicament;
}

const GoodsBaseRecord* CConfigGoods::FindWarrant(int32_t goodsId) const {
  const Entry* entry = Typed(goodsId, kGoodsFileWarrant, kGoodsWarrant);
  return entry != nullptr ? entry->base : &m_zeroBase;
}

const GoodsBaseRecord* CConfigGoods::FindValuables(int32_t goodsId) const {
  const Entry* entry = Typed(goodsId, kGoodsFileValuables, kGoodsValuables);
  return entry != nullptr ? entry->base : &m_zeroValuables;
}
