// Server names (Data\Update\Servers.scp): the tree of providers, server groups and servers,
// by server name. Its load never fails a start-up. Reloads on update.
#pragma once

#include <map>
#include <string>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/ScriptRecords.h"

class CConfigServers : public CConfigTable<CConfigServers, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Update\\Servers.scp";

  explicit CConfigServers(TableServices& services) : CConfigTable(services) {}

  // Called last by LoadAll: asks the manager and ignores its answer; false only when no
  // manager exists.
  bool Load();
  // The reader: the servers under every top item named exactly "ISPS" of child list 0.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The group text of the server named serverName (exact, case-sensitive), or null.
  const char* ServerRegionName(const char* serverName) const;

 private:
  void ReadProvider(ResScriptNode* provider);

  std::map<std::string, ServerRecord> m_servers;
};
