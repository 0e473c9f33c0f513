// The guardian records as the feature modules read them in place: the packed property and
// skill records through pointers at odd addresses, the aligned star-ring and letter records
// field by field at their pinned offsets from an odd address.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tables/CNewDemonConfig.h"
#include "tests/tables/TableTestSupport.h"
#include "tests/tables/ScriptedRandom.h"

namespace {

// A copy of a field, so that packed fields are never bound to a reference.
int32_t Int(int32_t value) { return value; }

// A copy of record one byte into a buffer: every 32-bit field lands on an odd address.
template <class Record>
std::vector<unsigned char> OddCopy(const Record& record) {
  std::vector<unsigned char> buffer(sizeof(Record) + 1, 0xEE);
  std::memcpy(buffer.data() + 1, &record, sizeof(Record));
  return buffer;
}

int32_t IntAt(const std::vector<unsigned char>& buffer, size_t offset) {
  int32_t value;
  std::memcpy(&value, buffer.data() + 1 + offset, sizeof value);
  return value;
}

std::string TextAt(const std::vector<unsigned char>& buffer, size_t offset) {
  return reinterpret_cast<const char*>(buffer.data() + 1 + offset);
}

std::string Row(int first, int columns) {
  return Cells(columns, [first](int c) { return std::to_string(first + c); });
}

class GuardianRecordsTest : public TableTest {
 protected:
  void TearDown() override {
    UnregisterTables(m_services);
    TableTest::TearDown();
  }
  ScriptedRandom m_random;
  CNewDemonConfig m_set{m_services, m_random};
};

TEST_F(GuardianRecordsTest, PackedPropertyRecordsReadAtAnOddAddress) {
  // Column c holds 100 + c; text columns 1 and 2 and the flag column 5 are set apart.
  std::string row = "7,name,description,103,104,1," + Row(106, 23);
  WriteCse(CNewDemonConfig::kPropertyPath, Csv({"h,h", "skipped", row}));
  ASSERT_EQ(m_set.Properties().Create(CNewDemonConfig::kPropertyPath), 1);
  const NewDemonPropertyRecord* stored = m_set.FindProperty(7);
  ASSERT_NE(stored, nullptr);
  const std::vector<unsigned char> buffer = OddCopy(*stored);
  const auto* odd = reinterpret_cast<const NewDemonPropertyRecord*>(buffer.data() + 1);
  EXPECT_EQ(Int(odd->propertyId), 7);
  EXPECT_EQ(Int(odd->column3), 103);
  EXPECT_STREQ(odd->name, "name");
  EXPECT_STREQ(odd->description, "description");
  EXPECT_EQ(Int(odd->flag), 0);
  EXPECT_EQ(Int(odd->column6), 106);
  EXPECT_EQ(Int(odd->bounds[0]), 107);
  EXPECT_EQ(Int(odd->bounds[5]), 112);
  EXPECT_EQ(Int(odd->columns13[4]), 117);
  EXPECT_EQ(Int(odd->columns23[5]), 128);
  // The same through the pinned byte offsets.
  EXPECT_EQ(IntAt(buffer, 302), 0);
  EXPECT_EQ(IntAt(buffer, 306), 106);
  EXPECT_EQ(IntAt(buffer, 310), 107);
  EXPECT_EQ(IntAt(buffer, 394), 128);
  EXPECT_EQ(TextAt(buffer, 12), "name");
  EXPECT_EQ(TextAt(buffer, 45), "description");
}

TEST_F(GuardianRecordsTest, PackedSkillRecordsReadAtAnOddAddress) {
  std::string row = "9,skill,about,2," + Row(1004, 39);  // column c holds 1000 + c from 4 on
  WriteCse(CNewDemonConfig::kSkillPath, Csv({"h,h", "skipped", row}));
  ASSERT_EQ(m_set.Skills().Create(CNewDemonConfig::kSkillPath), 1);
  const NewDemonSkillRecord* stored = m_set.FindSkill(9);
  ASSERT_NE(stored, nullptr);
  const std::vector<unsigned char> buffer = OddCopy(*stored);
  const auto* odd = reinterpret_cast<const NewDemonSkillRecord*>(buffer.data() + 1);
  EXPECT_EQ(Int(odd->quality), 2);
  EXPECT_EQ(Int(odd->column4), 1004);
  EXPECT_EQ(Int(odd->columns22[5]), 1026);
  EXPECT_EQ(Int(odd->drawWeights[0]), 1028);
  EXPECT_EQ(Int(odd->column42), 1042);
  EXPECT_EQ(IntAt(buffer, 298), 1004);
  EXPECT_EQ(IntAt(buffer, 334), 0);  // columns22[0]
  EXPECT_EQ(IntAt(buffer, 338), 1022);
  EXPECT_EQ(IntAt(buffer, 398), 1028);  // the first draw weight
  EXPECT_EQ(IntAt(buffer, 418), 0);     // columns33[0]
  EXPECT_EQ(IntAt(buffer, 422), 1033);
  EXPECT_EQ(IntAt(buffer, 462), 1042);
  EXPECT_EQ(TextAt(buffer, 8), "skill");
  EXPECT_EQ(TextAt(buffer, 41), "about");
}

TEST_F(GuardianRecordsTest, AlignedStarRingAndLetterRecordsByTheirOffsets) {
  WriteCse(CNewDemonConfig::kStarRingPath,
           Csv({"h,h", "skipped", "501,4," + Row(2, 12) + ",ring,desc"}));
  WriteCse(CNewDemonConfig::kLetterPath, Csv({"h,h", "skipped", "2,letter," + Row(2, 13)}));
  ASSERT_EQ(m_set.StarRings().Create(CNewDemonConfig::kStarRingPath), 1);
  ASSERT_EQ(m_set.Letters().Create(CNewDemonConfig::kLetterPath), 1);

  const std::vector<unsigned char> ring = OddCopy(*m_set.FindStarRingItem(501));
  EXPECT_EQ(IntAt(ring, 0), 501);
  EXPECT_EQ(IntAt(ring, 4), 4);
  EXPECT_EQ(IntAt(ring, 8), 2);
  EXPECT_EQ(IntAt(ring, 16), 4);  // first values: columns 4, 6, ...
  EXPECT_EQ(IntAt(ring, 20), 6);
  EXPECT_EQ(IntAt(ring, 36), 5);  // second values: columns 5, 7, ...
  EXPECT_EQ(IntAt(ring, 52), 13);
  EXPECT_EQ(IntAt(ring, 56), 0);  // reserved
  EXPECT_EQ(TextAt(ring, 76), "ring");
  EXPECT_EQ(TextAt(ring, 108), "desc");

  const std::vector<unsigned char> letter = OddCopy(*m_set.Letters().FindLetter(2));
  EXPECT_EQ(IntAt(letter, 0), 2);
  EXPECT_EQ(TextAt(letter, 4), "letter");
  EXPECT_EQ(letter[1 + 37], 0);  // the name's 33rd byte
  EXPECT_EQ(letter[1 + 38], 0);  // fill bytes
  EXPECT_EQ(letter[1 + 39], 0);
  EXPECT_EQ(IntAt(letter, 40), 2);
  EXPECT_EQ(IntAt(letter, 44), 3);
  EXPECT_EQ(IntAt(letter, 48), 4);
  EXPECT_EQ(IntAt(letter, 68), 9);
  EXPECT_EQ(IntAt(letter, 88), 14);
}

}  // namespace
