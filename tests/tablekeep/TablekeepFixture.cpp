/*
 * Runs table files through a manager and hands the tests plain copies of the rows. LoadText writes
 * the file and passes it to LoadRows, whose sink copies the table while OnLoad runs. SetUp has to
 * create the manager first.
 */
#include "tests/tablekeep/TablekeepFixture.h"

Cells CopyCells(ITableObject* row) {
  Cells cells;
  for (int32_t c = 0; c < row->GetCount(); ++c) {
    const TableValue* cell = row->ItemByIndex(c);
    cells.push_back(cell->tag == kTableText ? std::string(cell->payload.text)
                                            : "<tag " + std::to_string(cell->tag) + ">");
  }
  return cells;
}

Rows CopyRows(ITableObject* table) {
  Rows rows;
  for (int32_t r = 0; r < table->GetCount(); ++r) {
    const TableValue* value = table->ItemByIndex(r);
    if (value->tag != kTableObject) {
      rows.push_back({"<not a row>"});
      continue;
    }
    rows.push_back(CopyCells(value->payload.object));
  }
  return rows;
}

void TablekeepFixture::SetUp() {
  ASSERT_TRUE(module.Loaded()) << "cannot load " << TABLEKEEP_MODULE_PATH;
  ASSERT_NE(module.Create(&manager, &resMgr, &trace), 0);
  ASSERT_NE(manager, nullptr);
}

void TablekeepFixture::TearDown() {
  // GoogleTest calls TearDown even after a failed ASSERT in SetUp, so manager may still be null.
  // The release happens here because the module member unloads the library's code when the fixture
  // is destroyed.
  if (manager != nullptr) manager->Release();
  manager = nullptr;
}

bool TablekeepFixture::LoadRows(const std::string& path, Rows* rows) {
  CallbackSink sink;
  sink.onLoad = [rows](ITableObject* table, ResScriptNode*, const char*) {
    // With a null table, rows keeps its earlier content.
    if (table != nullptr && rows != nullptr) *rows = CopyRows(table);
    return true;
  };
  const bool result = manager->Load(path.c_str(), &sink) != 0;
  manager->RemoveSink(path.c_str(), &sink);
  return result;
}

bool TablekeepFixture::LoadText(const std::string& name, const std::string& text, Rows* rows) {
  const bool cse = name.size() >= 4 && name.compare(name.size() - 4, 4, ".cse") == 0;
  scratch.Write(name, cse ? ScrambleCse(WithCrLf(text)) : text);
  return LoadRows(name, rows);
}
