// A table made only to try a file before the live table is told about it: a fresh, empty
// instance of a table class over scratch services, loaded with the same code as the live load.
#pragma once

#include <type_traits>
#include <utility>

#include "tables/reading/ConfigTable.h"
#include "tables/reading/ConfigureBase.h"

class ScratchTable {
 public:
  virtual ~ScratchTable() = default;
  // Loads the table's file(s) through its scratch services; path (static storage) is the file
  // a guardian table was registered for, which its Create loads alone.
  virtual bool Load(const char* path) = 0;
};

template <class Table>
class ScratchOf final : public ScratchTable {
 public:
  template <class... Args>
  explicit ScratchOf(Args&&... args) : m_table(std::forward<Args>(args)...) {}

  bool Load(const char* path) override {
    if constexpr (std::is_base_of<ConfigureBase, Table>::value) {
      return m_table.Create(path) != 0;
    } else {
      return m_table.Load();
    }
  }

 private:
  Table m_table;
};

// Whether a table class takes a later update of its file (false: it loads once).
template <class Table>
constexpr bool TableTakesUpdates() {
  if constexpr (std::is_base_of<ConfigureBase, Table>::value) {
    return true;
  } else {
    return Table::kUpdateRule != UpdateRule::kRefuse;
  }
}
