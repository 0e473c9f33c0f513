// The storage of a table's rows: large blocks that the rows are carved from and that are freed
// together with the table, so that loading costs no allocation per row.
#pragma once

#include <cstddef>
#include <vector>

namespace tablekeep {

class CRowArena {
 public:
  CRowArena() = default;
  ~CRowArena();
  CRowArena(const CRowArena&) = delete;
  CRowArena& operator=(const CRowArena&) = delete;

  // size bytes aligned to 8, valid until the arena is destroyed; null when memory runs out.
  void* Allocate(size_t size);

 private:
  static constexpr size_t kBlockSize = 256 * 1024;

  std::vector<void*> m_blocks;
  char* m_cursor = nullptr;
  size_t m_left = 0;
};

}  // namespace tablekeep
