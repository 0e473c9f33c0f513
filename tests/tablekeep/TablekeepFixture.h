// A freshly loaded table library with one manager created over fake collaborators, in a
// scratch working directory; and helpers that load a file and copy out what the sinks saw.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tablekeep/TablekeepModule.h"
#include "tests/tablekeep/TestDoubles.h"
#include "tests/tablekeep/TestFiles.h"

using Cells = std::vector<std::string>;
using Rows = std::vector<Cells>;

// The cells of every row, as texts (a non-text cell appears as "<tag N>").
Rows CopyRows(ITableObject* table);
Cells CopyCells(ITableObject* row);

class TablekeepFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads path with a sink of its own that copies the rows; the sink is removed afterwards.
  // Returns the manager's result.
  bool LoadRows(const std::string& path, Rows* rows);
  // Writes text to name (CSV as is; CSE with CR LF line ends and scrambled) and loads it.
  bool LoadText(const std::string& name, const std::string& text, Rows* rows);

  ScratchDirectory scratch;
  RecordingResMgr resMgr;
  CRecordingLogbook trace;
  TablekeepModule module;
  ITablekeepManager* manager = nullptr;
};
