// The files of a loaded collection, each with the members registered for it, gathered once
// when live data starts, so that a reload finds its file and the tables to try it in by one
// look-up instead of walking every registration.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "tables/reading/TableServices.h"

class CConfigCollection;

struct LiveFile {
  const char* path;  // the first registration's spelling of the file
  std::vector<ITableSink*> sinks;  // every member registered for the file, in order
  std::vector<TableServices::Registration> tried;  // the members that take updates
  const char* readAgain;  // the file a taken update of this one resets, read again after it, or null
};

class CLiveFiles {
 public:
  // Gathers the collection's registrations (made by LoadAll, which has run).
  explicit CLiveFiles(CConfigCollection& collection);
  CLiveFiles(const CLiveFiles&) = delete;
  CLiveFiles& operator=(const CLiveFiles&) = delete;

  // The file path names ('/' or '\', any ASCII case), or null when no member reads it.
  const LiveFile* Find(const char* path) const;
  const std::vector<LiveFile>& All() const { return m_files; }

 private:
  std::vector<LiveFile> m_files;
  std::unordered_map<std::string, size_t> m_byKey;  // the path's key: upper case, '\'
};
