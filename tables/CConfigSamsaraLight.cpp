/*
 * Keeps the rows as a list of threshold bands and picks one by a linear scan, so the order of the
 * rows decides the result.
 */
#include "tables/CConfigSamsaraLight.h"

#include "tables/reading/TableReading.h"

bool CConfigSamsaraLight::Load() {
  m_bands.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigSamsaraLight::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_bands.clear();
  return ForEachRow(table, 0, [this](const TableRow& row) {
    SamsaraLightRecord band = ZeroRecord<SamsaraLightRecord>();
    band.threshold = row.Int(0);
    row.Ints(band.values, 1, 5);
    m_bands.push_back(band);
    return true;
  });
}

int32_t CConfigSamsaraLight::SamsaraLight(int32_t value, int32_t column) const {
  if (column < 1 || column > 5) return 0;
  for (const SamsaraLightRecord& band : m_bands) {
    // With thresholds 30, 20, 10, a value of 25 stops at 20; below 10 nothing matches. Column 1 is
    // values[0].
    if (band.threshold <= value) return band.values[column - 1];
  }
  return 0;
}
