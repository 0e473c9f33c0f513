// Map information (Data\Scp\mapinfor.res): one record per map in file order. Filled once:
// updates are refused and the reader does not empty the vector.
#pragma once

#include <vector>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/MapInfoRecord.h"

class CConfigMapInfo : public CConfigTable<CConfigMapInfo, UpdateRule::kRefuse> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\mapinfor.res";

  explicit CConfigMapInfo(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: loads the file, writing the failure line.
  bool Load() { return LoadFile(kPath, LoadReport::kWriteLine); }
  // The reader, reached through OnLoad: appends every map item of child list 1.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The first record in file order with that map id, or null.
  const MapInfoRecord* FindMapInfo(int32_t mapId) const;
  int32_t MapInfoCount() const { return static_cast<int32_t>(m_maps.size()); }
  // Copies records in file order into destination (capacity *count); *count becomes the number
  // copied. True only when every record fitted with room to spare; null or capacity 0 copies
  // nothing and leaves *count as it was.
  bool CopyMapInfos(MapInfoRecord* destination, int32_t* count) const;

 private:
  std::vector<MapInfoRecord> m_maps;
};
