/*
 * Reads equipment suits from a script list into a map by suit id, with the effects of each suit
 * stored by the number of pieces worn. Load empties the map up front, so a failed load leaves no
 * suits.
 */
#include "tables/CConfigSuitEquip.h"

#include <cstdio>

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

namespace {

SuitRecord ReadSuit(ResScriptNode* item) {
  SuitRecord suit = ZeroRecord<SuitRecord>();
  suit.suitId = ScriptInt(item, "suitequipid", 0);
  ScriptText(item, "suitequipname", suit.suitName);
  suit.maxPieces = ScriptInt(item, "suitemaxpiece", 0);
  // Capped before the loop, since pieces indexes effects and would otherwise run past its end.
  if (suit.maxPieces > kSuitMaxPieces) suit.maxPieces = kSuitMaxPieces;
  // Effects begin at two pieces. A maximum of 3 reads suiteeffectpiece2 and suiteeffectpiece3 into
  // effects[2] and effects[3]; a maximum of 0 or 1 reads none.
  for (int pieces = 2; pieces <= suit.maxPieces; ++pieces) {
    char key[32];
    std::snprintf(key, sizeof key, "suiteeffectpiece%d", pieces);
    ScriptInts(item, key, suit.effects[pieces]);
  }
  return suit;
}

}  // namespace

bool CConfigSuitEquip::Load() {
  m_suits.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigSuitEquip::Read(ITableObject*, ResScriptNode* script, const char*) {
  ResScriptNode* list = ScriptList(script, 1);
  if (list == nullptr) return false;
  m_suits.clear();
  return ForEachItem(list, [this](ResScriptNode* item) {
    const SuitRecord suit = ReadSuit(item);
    StoreUnderKey(m_suits, suit.suitId, suit);
    return true;
  });
}

const SuitRecord* CConfigSuitEquip::FindSuit(int32_t suitId) const {
  auto found = m_suits.find(suitId);
  return found != m_suits.end() ? &found->second : nullptr;
}
