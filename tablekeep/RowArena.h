// The storage of a table's rows: a few large blocks that the rows are carved from and that are
// freed together with the table, so that loading costs no allocation per row. The table sizes
// the blocks from what its text still holds, so that a large file needs one or two.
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

  // Room for size bytes at the current position (aligned to 8), or null when the current block
  // is short. Valid until the arena is destroyed; the caller's only up to the next Commit.
  void* Room(size_t size) const { return size <= m_left ? m_cursor : nullptr; }
  // Starts a block of blockSize bytes (at least size) and returns Room(size) in it; null when
  // memory runs out.
  void* NewBlock(size_t size, size_t blockSize);
  // Keeps the first size bytes of the last reservation; the next one starts after them.
  void Commit(size_t size);
  // Bytes kept so far.
  size_t Used() const { return m_used; }

 private:
  std::vector<void*> m_blocks;
  char* m_cursor = nullptr;
  size_t m_left = 0;
  size_t m_used = 0;
};

}  // namespace tablekeep
