/*
 * Fills a fixed array of occupations from a script and answers part and sound lookups from it.
 * Read walks the first list and passes each item to ReadOccupation, which checks numbers before
 * using them as indexes. The lookups repeat the range checks and let Pick choose from a pair.
 * Values go straight into the live array, so a failed load keeps what was stored before the
 * failure.
 */
#include "tables/CConfigCreatureNude.h"

#include <cstring>

#include "tables/reading/TableReading.h"

namespace {

bool ReadKey(ResScriptNode* item, const char* key, int32_t* value) {
  return item->GetInt(key, value, 0);
}

}  // namespace

CConfigCreatureNude::CConfigCreatureNude(TableServices& services)
    : CConfigTable(services) {
  // The array has no initialisers of its own; zeroing it makes occupations and parts absent from
  // the file answer 0.
  std::memset(m_occupations, 0, sizeof m_occupations);
}

bool CConfigCreatureNude::Read(ITableObject*, ResScriptNode* script, const char*) {
  ResScriptNode* list = ScriptList(script, 0);
  if (list == nullptr) return false;
  const int32_t count = list->Count();
  for (int32_t index = 0; index < count; ++index) {
    ResScriptNode* item = list->Item(index);
    if (item == nullptr) return true;  // the list ends at its first gap
    if (!ReadOccupation(item)) return false;
  }
  return true;
}

bool CConfigCreatureNude::ReadOccupation(ResScriptNode* item) {
  int32_t occupation = 0, attack = 0, hit = 0;
  if (!ReadKey(item, "occupation", &occupation) ||
      !ReadKey(item, "freeweaponattacksoundid", &attack) ||
      !ReadKey(item, "freeweaponbehitsoundid", &hit)) {
    return false;
  }
  // Must precede the indexing below: 5 is the last valid occupation, and 6 fails the load.
  if (occupation < 0 || occupation >= kOccupations) return false;
  Occupation& target = m_occupations[occupation];
  target.sounds[0] = attack;
  target.sounds[1] = hit;
  const int32_t count = item->Count();
  for (int32_t index = 0; index < count; ++index) {
    ResScriptNode* part = item->Item(index);
    // Stricter than the outer list: a gap among the parts fails the load instead of ending it.
    if (part == nullptr) return false;
    int32_t id = 0, man = 0, woman = 0, manShow = 0, womanShow = 0;
    if (!ReadKey(part, "partid", &id) || !ReadKey(part, "manpartresid", &man) ||
        !ReadKey(part, "womanpartresid", &woman) || !ReadKey(part, "manpartresidshow", &manShow) ||
        !ReadKey(part, "womanpartresidshow", &womanShow)) {
      return false;
    }
    if (id < 0 || id >= kParts) return false;
    // A repeated part id overwrites the earlier one, so the last entry wins.
    target.parts[id][0] = man;
    target.parts[id][1] = woman;
    target.partsShow[id][0] = manShow;
    target.partsShow[id][1] = womanShow;
  }
  return true;
}

// which counts from 1, so 1 reads pair[0] and 2 reads pair[1].
int32_t CConfigCreatureNude::Pick(const int32_t (&pair)[2], int32_t which) {
  if (which == 1) return pair[0];
  if (which == 2) return pair[1];
  return 0;
}

int32_t CConfigCreatureNude::NudePartRes(int32_t occupation, int32_t part, int32_t which) const {
  if (occupation < 0 || occupation >= kOccupations || part < 0 || part >= kParts) return 0;
  return Pick(m_occupations[occupation].parts[part], which);
}

int32_t CConfigCreatureNude::NudePartResShow(int32_t occupation, int32_t part,
                                             int32_t which) const {
  if (occupation < 0 || occupation >= kOccupations || part < 0 || part >= kParts) return 0;
  return Pick(m_occupations[occupation].partsShow[part], which);
}

void CConfigCreatureNude::NudeWeaponSounds(int32_t occupation, int32_t* attack,
                                           int32_t* hit) const {
  if (occupation < 0 || occupation >= kOccupations) return;
  if (attack != nullptr) *attack = m_occupations[occupation].sounds[0];
  if (hit != nullptr) *hit = m_occupations[occupation].sounds[1];
}
