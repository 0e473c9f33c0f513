#include "tablekeep/RowArena.h"

#include <cstdlib>
#include <new>

namespace tablekeep {

CRowArena::~CRowArena() {
  for (void* block : m_blocks) std::free(block);
}

void* CRowArena::Allocate(size_t size) {
  size = (size + 7u) & ~static_cast<size_t>(7u);
  if (size > m_left) {
    const size_t blockSize = size > kBlockSize ? size : kBlockSize;
    void* block = std::malloc(blockSize);
    if (block == nullptr) return nullptr;
    try {
      m_blocks.push_back(block);
    } catch (const std::bad_alloc&) {
      std::free(block);
      return nullptr;
    }
    m_cursor = static_cast<char*>(block);
    m_left = blockSize;
  }
  void* result = m_cursor;
  m_cursor += size;
  m_left -= size;
  return result;
}

}  // namespace tablekeep
