/*
 * Flattens a tree of providers, groups and servers into a map keyed by server name. Read picks the
 * matching top items and hands each provider below them to ReadProvider, which copies all three
 * descriptions into every server's record. ServerRegionName then needs just one lookup.
 */
#include "tables/CConfigServers.h"

#include <cstring>

#include "tables/reading/TableReading.h"

namespace {

constexpr char kTopItemName[] = "ISPS";

template <size_t N>
void CopyDesc(ResScriptNode* item, char (&destination)[N]) {
  CopyText(destination, item->GetText("desc"));
}

}  // namespace

bool CConfigServers::Load() {
  if (!HasManager()) return false;
  // The result is dropped on purpose: a failed load still counts as success to the caller.
  LoadFile(kPath, LoadReport::kSilent);
  return true;
}

bool CConfigServers::Read(ITableObject*, ResScriptNode* script, const char*) {
  ResScriptNode* list = ScriptList(script, 0);
  if (list == nullptr) return false;
  m_servers.clear();
  return ForEachItem(list, [this](ResScriptNode* top) {
    const char* name = top->GetName();
    // Returning true passes over this item and continues with its siblings.
    if (name == nullptr || std::strcmp(name, kTopItemName) != 0) return true;
    return ForEachItem(top, [this](ResScriptNode* provider) {
      ReadProvider(provider);
      return true;
    });
  });
}

void CConfigServers::ReadProvider(ResScriptNode* provider) {
  ForEachItem(provider, [this, provider](ResScriptNode* group) {
    return ForEachItem(group, [this, provider, group](ResScriptNode* server) {
      ServerRecord record = ZeroRecord<ServerRecord>();
      CopyDesc(provider, record.provider);
      CopyDesc(group, record.group);
      // Cuts the group text at its first bracket, so "East(new)" is kept as "East".
      if (char* remark = std::strchr(record.group, '(')) *remark = '\0';
      CopyDesc(server, record.server);
      // When two servers share a name, the one read later wins.
      m_servers.insert_or_assign(std::string(record.server), record);
      return true;
    });
  });
}

const char* CConfigServers::ServerRegionName(const char* serverName) const {
  // Must come before find, which builds a std::string from the pointer.
  if (serverName == nullptr) return nullptr;
  auto found = m_servers.find(serverName);
  // Points into the stored record, so it must not be kept across a reload that clears the map.
  return found != m_servers.end() ? found->second.group : nullptr;
}
