// Areas of each map where pets may not attack or use skills (Data\scp\SkillAreaManage.res), by
// map id. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/PetRecords.h"

class IThing;

class CConfigSkillArea : public CConfigTable<CConfigSkillArea, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\scp\\SkillAreaManage.res";

  explicit CConfigSkillArea(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: loads the file; a failure writes no line of its own.
  bool Load() { return LoadFile(kPath, LoadReport::kSilent); }
  // The reader: one area per item of the root's first child list, under its "MapID"; its
  // "ForbidPetAttack" children add rectangles of kind 0, "ForbidPetSkill" gives the skills.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // True when thing (asked for its map and position) stands inside a rectangle of kind 0..1
  // of its map: left <= x < right and top <= y < bottom.
  bool InPetForbidArea(IThing* thing, int32_t kind) const;
  // The area record of a map, or null.
  const SkillAreaRecord* FindArea(int32_t mapId) const;

 private:
  std::map<int32_t, SkillAreaRecord> m_areas;
};
