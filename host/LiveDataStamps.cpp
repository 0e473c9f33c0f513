#include "host/LiveDataStamps.h"

bool CFileStamps::ChangedSinceLastLook(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  const bool readable = GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) != 0;
  for (auto stamp = m_stamps.begin(); stamp != m_stamps.end(); ++stamp) {
    if (lstrcmpiA(stamp->path.c_str(), path.c_str()) != 0) continue;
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
  if (readable) m_stamps.push_back({path, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime});
  return true;
}

void CFileStamps::Forget(const std::string& path) {
  for (auto stamp = m_stamps.begin(); stamp != m_stamps.end(); ++stamp) {
    if (lstrcmpiA(stamp->path.c_str(), path.c_str()) != 0) continue;
    m_stamps.erase(stamp);
    return;
  }
}
