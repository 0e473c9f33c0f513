// The gem inlay table (Data\scp\WorkSkillScp\EquipDiamond.cse), by gem id, with the gems'
// levels within their groups. A repeated gem id fails the load (rows before it stay). Reloads
// on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/GemRecords.h"

class CConfigEquipDiamond : public CConfigTable<CConfigEquipDiamond, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\scp\\WorkSkillScp\\EquipDiamond.cse";

  explicit CConfigEquipDiamond(TableServices& services) : CConfigTable(services) {}
  virtual ~CConfigEquipDiamond() = default;
  // The table's file name.
  virtual const char* FileName() { return kPath; }

  // Called by LoadAll: loads the file; no line of its own (the collection writes one).
  bool Load() { return LoadFile(kPath, LoadReport::kSilent); }
  // The reader: rows from 0 (the file has no description row), gem id column 0, level and
  // group the low 8 bits of columns 2 and 3, value column 4, columns 5 to 16.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The first gem (lowest id) whose value is value, or null.
  const EquipDiamondRecord* FindDiamondByValue(int32_t value) const;
  const EquipDiamondRecord* FindDiamond(int32_t gemId) const;
  // The first gem (lowest id) of the same group one level higher; null for an unknown gem or
  // the highest of its group (a level of 255 has no next).
  const EquipDiamondRecord* FindNextDiamondLevel(int32_t gemId) const;
  // The highest level of the gem's group (0..255), or -1 for an unknown gem.
  int32_t MaxDiamondLevel(int32_t gemId) const;

 private:
  std::map<int32_t, EquipDiamondRecord> m_gems;
};
