// The first listener of every file the collection loads, once live data is on: when the file
// is updated it reads the new content into fresh tables of the classes registered for it (the
// same code as the live load, over a scratch manager, their lines and the lint captured) and
// refuses the notification on any finding, so the pass ends before a live table is told. A
// file the tables take only once is let through to be refused by them.
#pragma once

#include <string>
#include <vector>

#include "sdk/ITablekeepManager.h"
#include "sdk/ITableSink.h"
#include "tables/live/LiveFiles.h"

class CConfigCollection;

class CReloadGate final : public ITableSink {
 public:
  // What the gate saw of the latest update.
  struct Verdict {
    bool told = false;        // the manager read the file and told the gate
    bool taken = false;       // the gate let the notification through
    bool loadsOnce = false;   // no table of the file takes updates
    int32_t rows = 0;         // rows of the flat file, or items of the script's lists
    std::vector<std::string> findings;  // the fresh tables' lines and the lint's, in order
  };

  // collection, its files and live are borrowed for the gate's life.
  CReloadGate(CConfigCollection& collection, const CLiveFiles& files, ITablekeepManager& live)
      : m_collection(collection), m_files(files), m_live(live) {}
  CReloadGate(const CReloadGate&) = delete;
  CReloadGate& operator=(const CReloadGate&) = delete;

  // Puts the gate in front of the tables of every file the collection registered.
  void Install();
  // Takes the gate out of every file's list again.
  void Uninstall();

  // Loads are not tried: the gate lets them through.
  bool OnLoad(ITableObject*, ResScriptNode*, const char*) override { return true; }
  // Tries the new content; false (and the pass ends) on any finding.
  bool OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) override;

  // Forgets the verdict before the next update.
  void Reset() { m_verdict = Verdict(); }
  const Verdict& LastVerdict() const { return m_verdict; }

 private:
  // Tries the file's content in fresh tables of the members that take updates.
  void Try(const LiveFile& file, ITableObject* table, ResScriptNode* script, const char* path);

  CConfigCollection& m_collection;
  const CLiveFiles& m_files;
  ITablekeepManager& m_live;
  Verdict m_verdict;
};
