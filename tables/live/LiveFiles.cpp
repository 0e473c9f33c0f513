/*
 * Merges the collection's registrations into one entry per file and finds an entry by any spelling
 * of its path. The constructor fills the vector and the key map together; the map holds indices
 * into the vector.
 */
#include "tables/live/LiveFiles.h"

#include "tables/CConfigCollection.h"

namespace {

// The same key for every spelling Windows takes for one file name.
std::string KeyOf(const char* path) {
  std::string key(path);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == '/') c = '\\';
  }
  return key;
}

}  // namespace

CLiveFiles::CLiveFiles(CConfigCollection& collection) {
  for (const TableServices::Registration& registration : collection.Registrations()) {
    // A key already present keeps its old index, so a second table of the first file joins entry 0
    // instead of adding one.
    const auto placed = m_byKey.emplace(KeyOf(registration.path), m_files.size());
    if (placed.second) {
      m_files.push_back(LiveFile{registration.path, {}, {},
                                 CConfigCollection::FileResetByUpdateOf(registration.path)});
    }
    LiveFile& file = m_files[placed.first->second];
    file.sinks.push_back(registration.sink);
    if (collection.TakesUpdates(registration.sink)) file.tried.push_back(registration);
  }
}

const LiveFile* CLiveFiles::Find(const char* path) const {
  if (path == nullptr) return nullptr;
  const auto found = m_byKey.find(KeyOf(path));
  return found != m_byKey.end() ? &m_files[found->second] : nullptr;
}
