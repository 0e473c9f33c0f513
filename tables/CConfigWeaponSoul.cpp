/*
 * Reads three tables through one entry point that picks the parser by path, and answers lookups
 * into the maps they fill. Development rows create the records and experience rows then set one
 * field in records that already exist, so the first file has to be read before the second. Saint
 * rows stand apart and feed two maps, one keyed by effect type and one by value. Lookups hand out
 * pointers into these maps, so reading a file again can end the life of pointers taken earlier.
 */
#include "tables/CConfigWeaponSoul.h"

#include <vector>

#include "diag/TraceHelper.h"
#include "tables/reading/DecimalText.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"
#include "tables/reading/TextCompare.h"

namespace {

// Parses a level text like "%d|%d|%d|%d": true when all four numbers were read (anything
// after the fourth is ignored, but shown to an active lint recorder).
bool ParseLevelValues(const TableRow& row, int32_t column, int32_t (&values)[4]) {
  const char* const whole = row.Text(column);
  const char* text = whole;
  for (int i = 0; i < 4; ++i) {
    // The bar is consumed between numbers: "5|6|7|8" reads 5, then steps over a bar before 6, 7
    // and 8. "5|6" fails at the third number, where the text ends instead of showing a bar.
    if (i > 0 && *text++ != '|') return false;
    if (!ScanDecimal(text, values[i])) return false;
  }
  while (IsDecimalBlank(*text)) ++text;
  if (*text != '\0' && CellLintHooks::Active()) {
    CellLintHooks::NumberText(row.Index(), column, whole, values[3]);
  }
  return true;
}

}  // namespace

bool CConfigWeaponSoul::Load() {
  for (const char* path : kPaths) {
    // What the earlier files stored stays in place on a failure: when the second file fails, the
    // levels just read keep an experience of -1.
    if (!LoadFile(path, LoadReport::kSilent)) return false;
  }
  return true;
}

bool CConfigWeaponSoul::Read(ITableObject* table, ResScriptNode*, const char* path) {
  if (SameTextIgnoringCase(path, kPaths[0])) return ReadDevelopment(table);
  if (SameTextIgnoringCase(path, kPaths[1])) return ReadExperience(table);
  if (SameTextIgnoringCase(path, kPaths[2])) return ReadSaintEffects(table);
  return false;
}

bool CConfigWeaponSoul::ReadDevelopment(ITableObject* table) {
  if (table == nullptr) return false;
  Development development;
  const bool read = ForEachRow(table, 1, [&](const TableRow& row) {
    const int32_t equipmentId = row.Int(1);
    // One search serves both the duplicate test and the insertion hint used below.
    auto slot = InsertPosition(development, equipmentId);
    if (slot != development.end() && slot->first == equipmentId) {
      LogMessage(Trace(), table_text::kEquipmentIdRepeated, table_text::kWeaponSoulDevFile,
                 equipmentId);
      return false;
    }
    WeaponSoulRecord& record =
        development.emplace_hint(slot, equipmentId, ZeroRecord<WeaponSoulRecord>())->second;
    record.equipmentId = equipmentId;
    const int32_t first = row.Int(2);
    const int32_t second = row.Int(3);
    for (int32_t level = 0; level < kWeaponSoulLevels; ++level) {
      WeaponSoulLevelEntry& entry = record.levels[level];
      if (!ParseLevelValues(row, 4 + level, entry.values)) {
        LogMessage(Trace(), table_text::kWeaponSoulDataWrong, table_text::kWeaponSoulDevFile,
                   equipmentId);
        return false;
      }
      entry.first = first;
      entry.second = second;
      // Marks a level without experience; equipment that the experience file does not list keeps
      // -1.
      entry.experience = -1;
    }
    return true;
  });
  // The swap also drops the experience merged into the old records, so the experience file has to
  // be read again after this one.
  if (read) m_development.swap(development);
  return read;
}

bool CConfigWeaponSoul::ReadExperience(ITableObject* table) {
  if (table == nullptr) return false;
  // The experience of every row, applied to the live records only when the whole file passed.
  struct Pending {
    // Points into m_development; it stays valid until the values are applied because nothing is
    // inserted or erased there in between.
    WeaponSoulRecord* record;
    int32_t experience[kWeaponSoulLevels];
  };
  std::vector<Pending> pending;
  const bool read = ForEachRow(table, 1, [&](const TableRow& row) {
    const int32_t equipmentId = row.Int(1);
    auto found = m_development.find(equipmentId);
    if (found == m_development.end()) {
      LogMessage(Trace(), table_text::kWeaponSoulNotFound, table_text::kWeaponSoulExpFile,
                 equipmentId, table_text::kWeaponSoulDevFile);
      // An unknown id is logged and skipped, so the remaining rows still count.
      return true;
    }
    Pending update;
    update.record = &found->second;
    for (int32_t level = 0; level < kWeaponSoulLevels; ++level) {
      update.experience[level] = row.Int(2 + level);
      // 30000 passes; 30001 rejects the whole file, including the rows already pending.
      if (update.experience[level] > kMaxExperience) {
        LogMessage(Trace(), table_text::kWeaponSoulExpTooHigh, table_text::kWeaponSoulExpFile,
                   equipmentId);
        return false;
      }
    }
    pending.push_back(update);
    return true;
  });
  if (!read) return false;
  for (const Pending& update : pending) {
    for (int32_t level = 0; level < kWeaponSoulLevels; ++level) {
      update.record->levels[level].experience = update.experience[level];
    }
  }
  return true;
}

bool CConfigWeaponSoul::ReadSaintEffects(ITableObject* table) {
  if (table == nullptr) return false;
  // Cleared in place, without a local copy, so pointers from both saint lookups end here.
  m_saintEffects.clear();
  m_saintValues.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t effectType = row.Int(0);
    if (m_saintEffects.count(effectType) != 0) {
      LogMessage(Trace(), table_text::kSaintTypeRepeated, table_text::kSaintWeaponSoulFile,
                 effectType);
      // The first row of a type wins; the values of a repeated one enter neither map.
      return true;
    }
    SaintEffect& effect = m_saintEffects[effectType];
    const int32_t count = row.Int(2);
    // Values start at column 3. A row of 8 cells with a stated count of 7 yields five values, and
    // the record keeps both numbers, 7 and 5.
    const int32_t cells = row.CellCount() - 3;
    for (int32_t p = 0; p < cells && p < count; ++p) {
      const int32_t value = row.Int(3 + p);
      effect.values.push_back(value);
      // Positions count from 1. A value listed more than once keeps its last type and position.
      m_saintValues[value] = SaintEffectValueRecord{effectType, p + 1, count};
    }
    // Built after the last push_back, because a growing vector moves its buffer and would leave
    // the stored pointer dangling.
    effect.record = SaintEffectRecord{effectType, count, static_cast<int32_t>(effect.values.size()),
                                      effect.values.empty() ? nullptr : effect.values.data()};
    return true;
  });
}

const WeaponSoulLevelEntry* CConfigWeaponSoul::WeaponSoulLevel(int32_t equipmentId,
                                                               int32_t level) const {
  if (level < 0 || level >= kWeaponSoulLevels) return nullptr;
  const WeaponSoulRecord* record = FindIn(m_development, equipmentId);
  return record != nullptr ? &record->levels[level] : nullptr;
}

const SaintEffectRecord* CConfigWeaponSoul::FindSaintEffect(int32_t effectType) const {
  const SaintEffect* effect = FindIn(m_saintEffects, effectType);
  return effect != nullptr ? &effect->record : nullptr;
}

const SaintEffectValueRecord* CConfigWeaponSoul::FindSaintEffectByValue(int32_t value) const {
  return FindIn(m_saintValues, value);
}
