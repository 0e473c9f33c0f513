/*
 * Hands out storage by moving a cursor through malloc'd blocks; a reservation takes nothing until
 * Commit, so one that is not committed is handed out again.
 */
#include "tablekeep/RowArena.h"

#include <cstdlib>
#include <new>

namespace tablekeep {

namespace {

size_t Aligned(size_t size) { return (size + 7u) & ~static_cast<size_t>(7u); }

}  // namespace

CRowArena::~CRowArena() {
  for (void* block : m_blocks) std::free(block);
}

void* CRowArena::NewBlock(size_t size, size_t blockSize) {
  size = Aligned(size);
  blockSize = Aligned(blockSize > size ? blockSize : size);
  void* block = std::malloc(blockSize);
  if (block == nullptr) return nullptr;
  try {
    m_blocks.push_back(block);
  } catch (const std::bad_alloc&) {
    std::free(block);
    return nullptr;
  }
  // The rest of the previous block is given up, but what was committed there stays valid.
  m_cursor = static_cast<char*>(block);
  m_left = blockSize;
  return m_cursor;
}

void CRowArena::Commit(size_t size) {
  size = Aligned(size);
  if (size > m_left) size = m_left;
  m_cursor += size;
  m_left -= size;
  m_used += size;
}

}  // namespace tablekeep
