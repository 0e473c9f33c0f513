#include "tablekeep/CsvTable.h"

#include <cstdlib>

#include "tablekeep/TableLimits.h"

namespace tablekeep {

int32_t CCsvTable::GetCount() { return m_rowCount; }

void CCsvTable::Release() { delete this; }

ITableObject* CCsvTable::AsTableObject() { return this; }

bool CCsvTable::LoadFile(const char* path) {
  if (path == nullptr) return false;
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return false;
  const bool ok = LoadStream(file);
  std::fclose(file);
  return ok;
}

bool CCsvTable::LoadStream(std::FILE* file) {
  char* line = static_cast<char*>(std::malloc(kLineBufferSize));
  if (line == nullptr) return false;
  bool ok = std::fgets(line, kLineBufferSize, file) != nullptr && SplitHeader(line);
  while (ok && std::fgets(line, kLineBufferSize, file) != nullptr) {
    CTableRow* row = SplitRow(line);
    if (row == nullptr) {
      ok = false;
    } else if (row->GetCount() == 0) {
      row->Release();
    } else if (!KeepRow(row)) {
      row->Release();
      ok = false;
    }
  }
  std::free(line);
  if (ok) {
    m_rowCount = RowListSize();
  } else {
    ReleaseRows();
  }
  return ok;
}

}  // namespace tablekeep
