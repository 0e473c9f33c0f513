/*
 * Turns the map script into a vector of fixed records and serves it by id or as a bulk copy. Read
 * appends one record per item, built by ReadMapItem, and both lookups walk the vector in that
 * order. FindMapInfo hands out a pointer into the vector, which a later append can invalidate, so
 * lookups belong after loading.
 */
#include "tables/CConfigMapInfo.h"

#include "tables/reading/TableReading.h"

namespace {

MapInfoRecord ReadMapItem(ResScriptNode* item) {
  // Zeroed first, so a field that no line below sets reads as 0.
  MapInfoRecord map = ZeroRecord<MapInfoRecord>();
  map.applyServer = ScriptInt(item, "applyserver", 1);
  map.open = ScriptInt(item, "open", 1);
  map.mapId = ScriptInt(item, "mapid", 0);
  ScriptText(item, "mapname", map.mapName);
  ScriptText(item, "mapfile", map.mapFile);
  ScriptText(item, "maifile", map.aiFile);
  ScriptText(item, "minimapfile", map.miniMapFile);
  ScriptText(item, "worldmapfile", map.worldMapFile);
  map.useDynamic = ScriptInt(item, "usedynamic", 1);
  map.miniMapRate = ScriptInt(item, "minimaprate", 20);
  ScriptInts(item, "staticrelivepoint", map.staticRelivePoint);
  ScriptInts(item, "dynamicrelivepoint", map.dynamicRelivePoint);
  ScriptInts(item, "redstaticrelivepoint", map.redStaticRelivePoint);
  ScriptInts(item, "reddynamicrelivepoint", map.redDynamicRelivePoint);
  ScriptText(item, "monstercreater", map.monsterCreater);
  ScriptText(item, "chunnelcreater", map.chunnelCreater);
  ScriptText(item, "boxcreater", map.boxCreater);
  map.backgroundMusic = ScriptInt(item, "backgroundmusic", 0);
  ScriptInts(item, "mapsizetile", map.mapSizeTile);
  ScriptInts(item, "landfallpoint", map.landfallPoint);
  return map;
}

}  // namespace

bool CConfigMapInfo::Read(ITableObject*, ResScriptNode* script, const char*) {
  ResScriptNode* list = ScriptList(script, 1);
  if (list == nullptr) return false;
  return ForEachItem(list, [this](ResScriptNode* item) {
    // Repeated map ids are not checked: both records are kept, and FindMapInfo answers the earlier
    // one.
    m_maps.push_back(ReadMapItem(item));
    return true;
  });
}

const MapInfoRecord* CConfigMapInfo::FindMapInfo(int32_t mapId) const {
  for (const MapInfoRecord& map : m_maps) {
    if (map.mapId == mapId) return &map;
  }
  return nullptr;
}

bool CConfigMapInfo::CopyMapInfos(MapInfoRecord* destination, int32_t* count) const {
  if (destination == nullptr || count == nullptr || *count <= 0) return false;
  // *count is both input and output, so the capacity is saved before the counter restarts at 0.
  const int32_t capacity = *count;
  *count = 0;
  for (const MapInfoRecord& map : m_maps) {
    if (*count >= capacity) return false;
    destination[(*count)++] = map;
  }
  // With 3 maps, capacity 4 gives true; capacity 3 copies all three yet gives false; capacity 2
  // copies two and leaves through the return in the loop.
  return *count < capacity;
}
