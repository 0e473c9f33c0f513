/*
 * Rebuilds the map of guardian levels from a table and looks levels up in it, using the mark
 * inside each record to tell a filled level from a fresh one.
 */
#include "tables/CConfigNewDemonInfo.h"

#include "diag/TraceHelper.h"
#include "tables/GuardianMessages.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

int32_t CConfigNewDemonInfo::Parse(ITableObject* table, ResScriptNode*, const char* path) {
  if (table == nullptr) return 0;
  // The path is only used in the log lines, which get an empty text in place of null.
  const char* shown = path != nullptr ? path : "";
  m_levels.clear();
  return ForEachRow(table, 1, [&](const TableRow& row) {
    const int32_t level = row.Int(0);
    if (level < 0 || level > kGuardianMaxLevel) {
      LogMessage(Trace(), guardian_text::kLevelOutOfRange, kGuardianMaxLevel, shown);
      return true;
    }
    NewDemonLevelRecord& record = FindOrAddZero(m_levels, level);
    // A fresh record has mark 0. A second row of level 5 finds mark 5 and is skipped; level 0
    // stores mark 0, so a later row of level 0 overwrites it.
    if (record.mark >= 1 && record.mark <= kGuardianMaxLevel) {
      LogMessage(Trace(), guardian_text::kLevelRepeated, level, shown);
      return true;
    }
    record.level = level;
    record.mark = level;
    record.column2 = row.Int(2);
    record.column3 = row.Int(3);
    record.column4 = row.Int(4);
    record.column1 = row.Int(1);
    record.column5 = row.Int(5);
    return true;
  });
}

const NewDemonLevelRecord* CConfigNewDemonInfo::FindLevel(int32_t level) const {
  return FindIn(m_levels, level);
}
