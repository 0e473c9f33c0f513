/*
 * Keeps one size and write-time stamp per file and compares it with the file's present state,
 * replacing the old stamp in the same step. Asking is therefore not repeatable: a second call for
 * an untouched, readable file answers false.
 */
#include "host/LiveDataStamps.h"

std::vector<CFileStamps::Stamp>::iterator CFileStamps::Find(const std::string& path) {
  auto stamp = m_stamps.begin();
  while (stamp != m_stamps.end() && lstrcmpiA(stamp->path.c_str(), path.c_str()) != 0) ++stamp;
  return stamp;
}

bool CFileStamps::ChangedSinceLastLook(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  const bool readable = GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) != 0;
  const auto stamp = Find(path);
  if (stamp == m_stamps.end()) {
    if (readable) m_stamps.push_back({path, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime});
    return true;
  }
  // Dropping the stamp makes the next look a first look, so the file counts as changed when it
  // returns.
  if (!readable) {
    m_stamps.erase(stamp);
    return true;
  }
  const bool same = stamp->sizeHigh == data.nFileSizeHigh && stamp->sizeLow == data.nFileSizeLow &&
                    CompareFileTime(&stamp->written, &data.ftLastWriteTime) == 0;
  stamp->sizeHigh = data.nFileSizeHigh;
  stamp->sizeLow = data.nFileSizeLow;
  stamp->written = data.ftLastWriteTime;
  return !same;
}

void CFileStamps::Forget(const std::string& path) {
  const auto stamp = Find(path);
  if (stamp != m_stamps.end()) m_stamps.erase(stamp);
}
