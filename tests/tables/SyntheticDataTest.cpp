// The synthetic data set of the benchmark covers every member of the collection: a small
// copy of it loads completely without a single trace line or lint finding.
#include <gtest/gtest.h>

#include <string>

#include "tests/tables/TableTestSupport.h"
#include "tools/dataload/DataFolderCheck.h"
#include "tools/datagen/SyntheticData.h"

namespace {

class SyntheticDataTest : public TableTest {};

TEST_F(SyntheticDataTest, ASmallSetLoadsEveryMemberWithoutALineOrLint) {
  std::string error;
  ASSERT_TRUE(WriteSyntheticData(".", "", SyntheticSizes().Scaled(0.02), &error)) << error;
  DataCheckOptions lint;
  lint.lint = true;
  const DataCheckResult result = CheckDataFolder(".", lint);
  EXPECT_TRUE(result.loaded) << result.stoppedAt;
  EXPECT_TRUE(result.lines.empty()) << result.lines.front();
  EXPECT_TRUE(result.lint.empty()) << result.lint.front();
}

}  // namespace
