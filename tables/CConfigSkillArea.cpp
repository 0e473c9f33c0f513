/*
 * Builds one area record per script item from its named children and tests a thing's position
 * against the rectangles of its current map. Items are keyed by map id, and a map without a record
 * forbids nothing.
 */
#include "tables/CConfigSkillArea.h"

#include "sdk/IThing.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"
#include "tables/reading/TextCompare.h"

namespace {

void ReadAreaChild(ResScriptNode* child, SkillAreaRecord& area) {
  const char* name = child->GetName();
  if (SameTextIgnoringCase(name, "ForbidPetAttack")) {
    int32_t rect[4] = {0, 0, 0, 0};
    // A rectangle is added only when the read succeeds; several such children accumulate in the
    // list.
    if (child->GetInts("rect", rect, 4)) {
      area.rects[0].push_back(SkillAreaRect{rect[0], rect[1], rect[2], rect[3]});
    }
  } else if (SameTextIgnoringCase(name, "ForbidPetSkill")) {
    child->GetInts("skills", area.skills, kSkillAreaSkills);
  }
}

// The right and bottom edges are outside, so rectangles that touch do not overlap: for 10 to 20, x
// = 10 is in and x = 20 is not.
bool Contains(const SkillAreaRect& rect, int32_t x, int32_t y) {
  return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}

}  // namespace

bool CConfigSkillArea::Read(ITableObject*, ResScriptNode* script, const char*) {
  ResScriptNode* list = ScriptList(script, 0);
  if (list == nullptr) return false;
  m_areas.clear();
  return ForEachItem(list, [this](ResScriptNode* item) {
    SkillAreaRecord area{};
    int32_t mapId = 0;
    item->GetInts("MapID", &mapId, 1);
    const int32_t children = item->Count();
    for (int32_t index = 0; index < children; ++index) {
      ResScriptNode* child = item->Item(index);
      if (child != nullptr) ReadAreaChild(child, area);
    }
    // A later item with the same map id replaces the earlier area whole; their rectangles are not
    // merged. The move avoids copying the lists.
    m_areas.insert_or_assign(mapId, std::move(area));
    return true;
  });
}

bool CConfigSkillArea::InPetForbidArea(IThing* thing, int32_t kind) const {
  // kind indexes rects directly below, so it has to be checked first.
  if (thing == nullptr || kind < 0 || kind >= kSkillAreaKinds) return false;
  const int32_t mapId = thing->GetMapId();
  int32_t x = 0, y = 0;
  thing->GetPosition(&x, &y);
  const SkillAreaRecord* area = FindIn(m_areas, mapId);
  if (area == nullptr) return false;
  // One hit is enough, so overlapping rectangles and their order make no difference.
  for (const SkillAreaRect& rect : area->rects[kind]) {
    if (Contains(rect, x, y)) return true;
  }
  return false;
}

const SkillAreaRecord* CConfigSkillArea::FindArea(int32_t mapId) const {
  return FindIn(m_areas, mapId);
}
