// Guardian letters (data\scp\NewDemonLetter.cse): a fixed array of the letters 1 to 5. A file
// overwrites only the letters it names; others keep their content.
#pragma once

#include "tables/reading/ConfigureBase.h"
#include "sdk/records/NewDemonRecords.h"

class CConfigNewDemonLetter : public ConfigureBase {
 public:
  static constexpr int kLetters = 5;

  // Letters 1 to 5 with every other field 0.
  explicit CConfigNewDemonLetter(TableServices& services, IRandomSource& random = RuntimeRandom());

  // The reader: rows from 1, columns 0 to 14; a letter id outside 1..5 is reported and skipped.
  int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path) override;

  // Walks the letter's first (weightSet 0) or second weights until roll (0 or less:
  // Random (10000, 1)) is below their running sum: that position 1..5; 1 otherwise.
  int32_t DrawLetterSlot(int32_t letterId, int32_t weightSet, int32_t roll);
  // The letter's column 2, 3 or 14; -1 for an id outside 1..5.
  int32_t LetterColumn2(int32_t letterId) const;
  int32_t LetterColumn3(int32_t letterId) const;
  int32_t LetterColumn14(int32_t letterId) const;
  // Letter 1..5, or null.
  const NewDemonLetterRecord* FindLetter(int32_t letterId) const;

 private:
  NewDemonLetterRecord m_letters[kLetters];
};
