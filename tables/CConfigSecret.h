// Recipes (Data\Scp\secret.res), by recipe id. Reloads on update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/ScriptRecords.h"

class CConfigSecret : public CConfigTable<CConfigSecret, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\secret.res";
  static constexpr int32_t kMinPrecision = 5;

  explicit CConfigSecret(TableServices& services) : CConfigTable(services) {}

  // Called by LoadAll: empties the table, then loads the file with the failure line.
  bool Load();
  // The reader: every recipe item of child list 1; at most 20 materials are kept.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  const SecretRecord* FindSecret(int32_t secretId) const;

 private:
  std::map<int32_t, SecretRecord> m_secrets;
};
