// What crosses between the game and the table library: the table object, the sink, the
// manager; and the library's table classes and the game's guardian and gem tables, whose own
// operations stand after a virtual destructor that takes two slots under this compiler.
#include <gtest/gtest.h>

#include "sdk/ITableObject.h"
#include "sdk/ITableSink.h"
#include "sdk/ITablekeepManager.h"
#include "tables/CConfigEquipDiamond.h"
#include "tables/reading/ConfigureBase.h"
#include "tablekeep/CseTable.h"
#include "tablekeep/CsvTable.h"
#include "tests/support/VtableSlot.h"

namespace {

TEST(TableObjectSlots, SixOperationsInTheirFixedSlots) {
  EXPECT_SLOT(ITableObject, 0, GetCount);
  EXPECT_SLOT(ITableObject, 1, GetByName);
  EXPECT_SLOT(ITableObject, 2, GetByIndex);
  EXPECT_SLOT(ITableObject, 3, ItemByName);
  EXPECT_SLOT(ITableObject, 4, ItemByIndex);
  EXPECT_SLOT(ITableObject, 5, Release);
}

TEST(TableSinkSlots, LoadThenUpdate) {
  EXPECT_SLOT(ITableSink, 0, OnLoad);
  EXPECT_SLOT(ITableSink, 1, OnUpdate);
}

TEST(TablekeepManagerSlots, FiveOperationsInTheirFixedSlots) {
  EXPECT_SLOT(ITablekeepManager, 0, Load);
  EXPECT_SLOT(ITablekeepManager, 1, Update);
  EXPECT_SLOT(ITablekeepManager, 2, AddSink);
  EXPECT_SLOT(ITablekeepManager, 3, RemoveSink);
  EXPECT_SLOT(ITablekeepManager, 4, Release);
}

// The CSE table declares LoadFile and its accessor before its destructor (slots 6 and 7), the
// CSV table after it (slots 8 and 9).
TEST(FlatTableSlots, OwnOperationsAroundTheTwoSlotDestructor) {
  using tablekeep::CCseTable;
  using tablekeep::CCsvTable;
  EXPECT_SLOT(CCseTable, 0, GetCount);
  EXPECT_SLOT(CCseTable, 5, Release);
  EXPECT_SLOT(CCseTable, 6, LoadFile);
  EXPECT_SLOT(CCseTable, 7, AsTableObject);
  EXPECT_SLOT(CCsvTable, 0, GetCount);
  EXPECT_SLOT(CCsvTable, 5, Release);
  EXPECT_SLOT(CCsvTable, 8, LoadFile);
  EXPECT_SLOT(CCsvTable, 9, AsTableObject);
}

// The notifications, the destructor (slots 2 and 3), then the table's own operation.
TEST(GameTableSlots, OwnOperationAfterTheTwoSlotDestructor) {
  EXPECT_SLOT(ConfigureBase, 0, OnLoad);
  EXPECT_SLOT(ConfigureBase, 1, OnUpdate);
  EXPECT_SLOT(ConfigureBase, 4, Parse);
  EXPECT_SLOT(CConfigEquipDiamond, 0, OnLoad);
  EXPECT_SLOT(CConfigEquipDiamond, 1, OnUpdate);
  EXPECT_SLOT(CConfigEquipDiamond, 4, FileName);
}

}  // namespace
