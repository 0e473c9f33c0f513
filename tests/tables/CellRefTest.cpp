// The converting reader over the table library's own values.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "sdk/ITableObject.h"
#include "sdk/ITablekeepManager.h"
#include "tables/reading/CellRef.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// A sink that runs a check on the table while the manager holds it.
class ProbeSink : public ITableSink {
 public:
  // The probe is taken by value and moved in, so the sink owns its callable.
  explicit ProbeSink(std::function<void(ITableObject*)> probe) : m_probe(std::move(probe)) {}
  // Returning true accepts the table, so a failed check inside the probe does not also turn the
  // load into a failure.
  bool OnLoad(ITableObject* table, ResScriptNode*, const char*) override {
    m_probe(table);
    return true;
  }
  bool OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) override {
    return OnLoad(table, script, path);
  }

 private:
  std::function<void(ITableObject*)> m_probe;
};

// Builds a value by hand. The text is not copied, so it must outlive the value; nullptr gives a
// text value without text, which the cases below also use as a blank to retag.
TableValue TextValue(const char* text) {
  TableValue value;
  std::memset(&value, 0, sizeof value);
  value.tag = kTableText;
  value.payload.text = text;
  return value;
}

class CellRefTest : public TableTest {
 protected:
  // The checks run inside Load, while the table is reachable, so a test puts them all in the
  // probe. A nonzero result is the manager's sign of success.
  void Probe(const std::string& text, std::function<void(ITableObject*)> probe) {
    WriteCse("probe.cse", text);
    ProbeSink sink(std::move(probe));
    ASSERT_NE(m_manager->Load("probe.cse", &sink), 0);
  }
};

// AsInt does more than convert: it overwrites the cell in the table, so later readers find an
// integer where the file had text.
TEST_F(CellRefTest, ReadsTheLibrarysCellsAndConvertsThemInPlace) {
  Probe(Csv({"id,name,value", "7,sword,12ab", "8,,abc"}), [](ITableObject* table) {
    CellRef bound(table);
    EXPECT_EQ(bound.RowCount(), 2);
    // On a row, RowCount gives the number of cells. The header is not among the two rows above.
    EXPECT_EQ(bound.Row(0).RowCount(), 3);
    EXPECT_STREQ(bound.Row(0).Cell(1).AsText(), "sword");
    EXPECT_STREQ(bound.Row(1).Cell(1).AsText(), "");
    EXPECT_EQ(bound.Row(0).Cell(2).AsInt(), 12);
    EXPECT_EQ(bound.Row(1).Cell(2).AsInt(), 0);

    // Starts as the text "7" and is changed by the AsInt call below, so the tag has to be checked
    // first.
    CellRef cell = bound.Row(0).Cell(0);
    EXPECT_EQ(cell.Value()->tag, kTableText);
    EXPECT_EQ(cell.AsInt(), 7);
    // The library's own cell now holds the integer, and a fresh reader sees it.
    TableValue* stored = table->ItemByIndex(0)->payload.object->ItemByIndex(0);
    EXPECT_EQ(stored->tag, kTableInt);
    EXPECT_EQ(stored->payload.integer, 7);
    EXPECT_EQ(bound.Row(0).Cell(0).AsInt(), 7);
    // The table still finds the row by the text its first cell had when it was read.
    EXPECT_EQ(table->GetByName("7")->payload.object, table->ItemByIndex(0)->payload.object);
  });
}

// Lookups outside the table give an empty value, so callers can chain Row, Cell and a read without
// checking.
TEST_F(CellRefTest, OutsideTheTableEverythingReadsEmpty) {
  Probe(Csv({"id,name", "1,a"}), [](ITableObject* table) {
    CellRef bound(table);
    // Before the first row, one past the only row, and far beyond.
    for (int32_t index : {-1, 1, 1000}) {
      CellRef row = bound.Row(index);
      EXPECT_EQ(row.Value()->tag, kTableEmpty) << index;
      EXPECT_EQ(row.RowCount(), 0);
      EXPECT_EQ(row.Cell(0).AsInt(), 0);
      EXPECT_STREQ(row.Cell(0).AsText(), "");
    }
    CellRef missing = bound.Row(0).Cell(5);
    EXPECT_EQ(missing.AsInt(), 0);
    EXPECT_EQ(missing.Value()->tag, kTableEmpty);  // the shared empty value is never written
    EXPECT_STREQ(missing.AsText(), "");
  });
}

TEST(CellRefValues, AsIntConvertsEveryTag) {
  struct Case {
    TableValue value;
    int32_t expected;
  };
  // Reals lose their fraction toward zero, so -3.9 gives -3, and 1e12 is held at the 32-bit
  // maximum.
  TableValue real = TextValue(nullptr);
  real.tag = kTableReal;
  real.payload.real = -3.9;
  TableValue bigReal = real;
  bigReal.payload.real = 1e12;
  TableValue integer = TextValue(nullptr);
  integer.tag = kTableInt;
  integer.payload.integer = -5;
  TableValue empty = TextValue(nullptr);
  empty.tag = kTableEmpty;
  // Leading blanks and a sign are accepted, and "007" is decimal. Numbers out of range stop at the
  // nearest limit: 4294967296, which is 2 to the 32nd, gives the maximum and does not wrap to 0.
  Case cases[] = {
      {TextValue("42"), 42},     {TextValue("  -17x"), -17}, {TextValue("+3"), 3},
      {TextValue("abc"), 0},     {TextValue(""), 0},         {TextValue(nullptr), 0},
      {TextValue("99999999999"), std::numeric_limits<int32_t>::max()},
      {TextValue("-99999999999"), std::numeric_limits<int32_t>::min()},
      {TextValue("0"), 0},       {TextValue("007"), 7},      {TextValue("12ab"), 12},
      {TextValue("999999999"), 999999999},  {TextValue("1234567890"), 1234567890},
      {TextValue("2147483647"), std::numeric_limits<int32_t>::max()},
      {TextValue("2147483648"), std::numeric_limits<int32_t>::max()},
      {TextValue("4294967296"), std::numeric_limits<int32_t>::max()},
      {TextValue("-2147483648"), std::numeric_limits<int32_t>::min()},
      {real, -3},                {bigReal, std::numeric_limits<int32_t>::max()},
      {integer, -5},             {empty, 0},
  };
  for (Case& c : cases) {
    // AsInt rewrites the tag, so the original is kept to choose the check below.
    const int32_t tagBefore = c.value.tag;
    // Values of tags 1 and 2 are never made by the library: a one-cell object hands them out.
    struct OneCell : ITableObject {
      TableValue* cell;
      explicit OneCell(TableValue* c) : cell(c) {}
      int32_t GetCount() override { return 1; }
      TableValue* GetByName(const char*) override { return cell; }
      TableValue* GetByIndex(int32_t) override { return cell; }
      TableValue* ItemByName(const char*) override { return cell; }
      TableValue* ItemByIndex(int32_t) override { return cell; }
      // Nothing to free: the object lives on the stack and the value belongs to the case.
      void Release() override {}
    } object(&c.value);
    CellRef cell = CellRef(&object).Cell(0);
    EXPECT_EQ(cell.AsInt(), c.expected);
    // An empty value answers 0 but stays empty; the other tags turn into a stored integer.
    if (tagBefore == kTableEmpty) {
      EXPECT_EQ(c.value.tag, kTableEmpty);
    } else {
      EXPECT_EQ(c.value.tag, kTableInt);
      EXPECT_EQ(c.value.payload.integer, c.expected);
    }
    EXPECT_EQ(cell.AsInt(), c.expected);  // a second read answers the stored integer
  }
}

// An unbound reader and one bound to a null table both read as empty.
TEST(CellRefValues, CopiesKeepTheirOwnValue) {
  CellRef unbound;
  EXPECT_EQ(unbound.RowCount(), 0);
  CellRef nullTable(nullptr);
  EXPECT_EQ(nullTable.Value()->tag, kTableEmpty);
  CellRef copy = unbound;
  // Were the source's address copied along, the copy would point into another object and dangle
  // once that object is gone.
  EXPECT_NE(copy.Value(), unbound.Value());  // a copy points at its own embedded value
}

}  // namespace
