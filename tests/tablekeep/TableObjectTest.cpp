// Lookups of the table object and its rows, seen by a sink during the notification.
#include <string>

#include "tests/tablekeep/TablekeepFixture.h"

namespace {

// Each case hands Inspect a lambda that runs on the live table inside OnLoad, so it can compare
// the addresses of values, which the copies made by LoadRows would lose.
class TableObjectTest : public TablekeepFixture {
 protected:
  // Loads name (written from text) and runs inspect on the table inside OnLoad.
  void Inspect(const std::string& name, const std::string& text,
               const std::function<void(ITableObject*)>& inspect) {
    // The name needs at least four characters: with fewer, size() - 4 wraps around and compare
    // throws std::out_of_range.
    const bool cse = name.compare(name.size() - 4, 4, ".cse") == 0;
    scratch.Write(name, cse ? ScrambleCse(WithCrLf(text)) : text);
    CallbackSink sink;
    // If OnLoad were not called, inspect and its checks would be skipped silently; this flag turns
    // that into a failure.
    bool called = false;
    sink.onLoad = [&](ITableObject* table, ResScriptNode* script, const char*) {
      called = true;
      EXPECT_EQ(script, nullptr);
      if (table == nullptr) return false;
      inspect(table);
      return true;
    };
    EXPECT_NE(manager->Load(name.c_str(), &sink), 0) << name;
    EXPECT_TRUE(called) << name;
    // The sink lives in this stack frame while the manager lives until TearDown, so it has to be
    // removed before the function returns.
    manager->RemoveSink(name.c_str(), &sink);
  }
};

// Besides the address, the payload is checked as a number and as a pointer, so code that reads it
// without looking at the tag gets 0.0 or null.
bool IsSharedEmpty(const TableValue* value, const TableValue* empty) {
  return value == empty && value->tag == kTableEmpty && value->payload.real == 0.0 &&
         value->payload.object == nullptr;
}

TEST_F(TableObjectTest, MissesAnswerTheOneSharedEmptyValue) {
  // Declared outside the loop so that the CSE pass compares its empty value with the address seen
  // in the CSV pass.
  const TableValue* firstEmpty = nullptr;
  for (const char* name : {"m.csv", "m.cse"}) {
    Inspect(name, "id,name\n1,a\n", [&](ITableObject* table) {
      const TableValue* empty = table->GetByIndex(-1);
      ASSERT_NE(empty, nullptr);
      if (firstEmpty == nullptr) firstEmpty = empty;
      EXPECT_EQ(empty, firstEmpty) << "one empty value per library";
      ITableObject* row = table->GetByIndex(0)->payload.object;
      // The row has two cells, so index 2 is the first past its end, the same miss as GetCount().
      // Null names must be answered like unknown ones.
      const TableValue* misses[] = {
          table->GetByIndex(table->GetCount()), table->ItemByIndex(-1),
          table->GetByName("nope"),             table->ItemByName(nullptr),
          row->GetByIndex(-1),                  row->GetByIndex(row->GetCount()),
          row->ItemByIndex(2),                  row->GetByName("nope"),
          row->ItemByName(nullptr),
      };
      for (const TableValue* miss : misses) EXPECT_TRUE(IsSharedEmpty(miss, empty));
    });
  }
}

TEST_F(TableObjectTest, RowsAreObjectsAndCellsAreTexts) {
  Inspect("t.cse", "id,name\n1,a\n2,b\n", [](ITableObject* table) {
    ASSERT_EQ(table->GetCount(), 2);
    for (int32_t r = 0; r < 2; ++r) {
      const TableValue* row = table->GetByIndex(r);
      EXPECT_EQ(row->tag, kTableObject);
      EXPECT_EQ(row, table->ItemByIndex(r));
      ASSERT_EQ(row->payload.object->GetCount(), 2);
      for (int32_t c = 0; c < 2; ++c) {
        EXPECT_EQ(row->payload.object->GetByIndex(c)->tag, kTableText);
        EXPECT_EQ(row->payload.object->GetByIndex(c), row->payload.object->ItemByIndex(c));
      }
    }
  });
}

TEST_F(TableObjectTest, RowByNameIsCaseInsensitiveAndTheFirstMatchWins) {
  for (const char* name : {"k.csv", "k.cse"}) {
    // "key" fits rows 0 and 1 once case is ignored, and row 0 must be the answer.
    Inspect(name, "id,v\nKey,1\nKEY,2\nother,3\n", [](ITableObject* table) {
      const TableValue* row = table->GetByName("key");
      ASSERT_EQ(row->tag, kTableObject);
      EXPECT_EQ(row, table->GetByIndex(0));
      EXPECT_EQ(table->ItemByName("OTHER"), table->GetByIndex(2));
      EXPECT_EQ(table->GetByName("id"), table->GetByIndex(-1)) << "the header is not a row";
    });
  }
}

TEST_F(TableObjectTest, CellByColumnNameFollowsTheHeader) {
  // Three columns meet a row of four cells and a row of two. Level is column 2, so the first row
  // answers "3", while the second ends at index 1 and answers the empty value.
  Inspect("c.csv", "Id,Name,Level\n7,sword,3,extra\n8,shield\n", [](ITableObject* table) {
    ITableObject* longRow = table->GetByIndex(0)->payload.object;
    ITableObject* shortRow = table->GetByIndex(1)->payload.object;
    EXPECT_STREQ(longRow->GetByName("NAME")->payload.text, "sword");
    EXPECT_EQ(longRow->ItemByName("level"), longRow->GetByIndex(2));
    EXPECT_STREQ(longRow->GetByIndex(3)->payload.text, "extra") << "reachable by index only";
    EXPECT_EQ(shortRow->GetByName("Level"), table->GetByIndex(-1)) << "missing column";
    // A mere prefix of the column name Name must not match.
    EXPECT_EQ(longRow->GetByName("Nam"), table->GetByIndex(-1));
  });
}

TEST_F(TableObjectTest, RowIsFoundByItsTextAfterItsFirstCellWasConverted) {
  for (const char* name : {"v.csv", "v.cse"}) {
    Inspect(name, "id,v\n0012,a\n0013,b\n", [](ITableObject* table) {
      // What Game's converting reader does to a key cell.
      TableValue* key = table->GetByIndex(0)->payload.object->ItemByIndex(0);
      // From here the cell holds no text, and the integer 12 could not give back the leading zeros
      // of "0012". The lookup can succeed only if it does not depend on the cell's present value.
      key->tag = kTableInt;
      key->payload.integer = 12;
      EXPECT_EQ(table->GetByName("0012"), table->GetByIndex(0));
      // This search has to get past the converted row 0 without taking its integer for a text
      // pointer.
      EXPECT_EQ(table->ItemByName("0013"), table->GetByIndex(1));
      EXPECT_EQ(table->GetCount(), 2);
    });
  }
}

TEST_F(TableObjectTest, EmptyTableAnswersEveryLookupWithTheEmptyValue) {
  Inspect("h.cse", "id,name\n", [](ITableObject* table) {
    EXPECT_EQ(table->GetCount(), 0);
    // With no rows, index 0 is already out of range, which supplies the empty value the name
    // lookups are compared with.
    const TableValue* empty = table->GetByIndex(0);
    EXPECT_EQ(empty->tag, kTableEmpty);
    EXPECT_EQ(table->GetByName("id"), empty);
    EXPECT_EQ(table->ItemByName(""), empty);
  });
}

}  // namespace
