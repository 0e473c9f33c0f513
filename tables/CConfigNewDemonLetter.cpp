/*
 * Keeps five letter records in a fixed array, where letter id n sits at index n - 1, and draws a
 * slot from a letter's weights. The constructor gives each record its id, and Parse overwrites the
 * other fields in place without clearing the array. DrawLetterSlot and the column getters go
 * through FindLetter, which does the range check for them.
 */
#include "tables/CConfigNewDemonLetter.h"

#include <cstring>

#include "diag/TraceHelper.h"
#include "tables/GuardianMessages.h"
#include "tables/reading/TableReading.h"

namespace {

constexpr int32_t kRollRange = 10000;

}  // namespace

CConfigNewDemonLetter::CConfigNewDemonLetter(TableServices& services, IRandomSource& random)
    : ConfigureBase(services, random) {
  std::memset(m_letters, 0, sizeof m_letters);
  for (int32_t i = 0; i < kLetters; ++i) m_letters[i].letterId = i + 1;
}

int32_t CConfigNewDemonLetter::Parse(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return 0;
  ForEachRow(table, 1, [this](const TableRow& row) {
    const int32_t id = row.Int(0);
    if (id < 1 || id > kLetters) {
      LogMessage(Trace(), guardian_text::kLetterIdWrong, id);
      return true;
    }
    NewDemonLetterRecord& letter = m_letters[id - 1];
    // Cleared first, so a shorter name leaves no tail of a longer one from an earlier load.
    std::memset(letter.name, 0, sizeof letter.name);
    CopyText(letter.name, kGuardianNameBytes, row.Text(1));  // the 33rd byte stays 0
    letter.column2 = row.Int(2);
    letter.column3 = row.Int(3);
    // Columns 4 to 8 are the first weight set, columns 9 to 13 the second.
    row.Ints(letter.firstWeights, 4, 5);
    row.Ints(letter.secondWeights, 9, 5);
    letter.column14 = row.Int(14);
    return true;
  });
  // Skipped rows do not count as failure: once there is a table, the answer is 1.
  return 1;
}

int32_t CConfigNewDemonLetter::DrawLetterSlot(int32_t letterId, int32_t weightSet, int32_t roll) {
  const NewDemonLetterRecord* letter = FindLetter(letterId);
  if (letter == nullptr) return 1;
  if (roll <= 0) roll = Random(kRollRange, 1);
  if (letter->letterId != letterId) return 1;
  // Any nonzero weightSet, not just 1, selects the second weights.
  const int32_t* weights = weightSet != 0 ? letter->secondWeights : letter->firstWeights;
  int64_t sum = 0;
  for (int32_t slot = 0; slot < 5; ++slot) {
    sum += weights[slot];
    // With weights 2000, 3000, 5000, 0, 0, a roll of 1999 gives slot 1, while 2000 is not below
    // 2000 but is below 5000 and gives slot 2. A roll at or above the full sum leaves the loop and
    // gives 1.
    if (roll < sum) return slot + 1;
  }
  return 1;
}

const NewDemonLetterRecord* CConfigNewDemonLetter::FindLetter(int32_t letterId) const {
  return letterId >= 1 && letterId <= kLetters ? &m_letters[letterId - 1] : nullptr;
}

int32_t CConfigNewDemonLetter::LetterColumn2(int32_t letterId) const {
  const NewDemonLetterRecord* letter = FindLetter(letterId);
  // The -1 marks an unknown letter; a -1 stored in the column would look the same.
  return letter != nullptr ? letter->column2 : -1;
}

int32_t CConfigNewDemonLetter::LetterColumn3(int32_t letterId) const {
  const NewDemonLetterRecord* letter = FindLetter(letterId);
  return letter != nullptr ? letter->column3 : -1;
}

int32_t CConfigNewDemonLetter::LetterColumn14(int32_t letterId) const {
  const NewDemonLetterRecord* letter = FindLetter(letterId);
  return letter != nullptr ? letter->column14 : -1;
}
