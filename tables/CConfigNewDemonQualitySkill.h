// Guardian quality skills (data\scp\NewDemonQuanlitySkill.cse): per quality 1..5 a weighted
// list of skills and the first skill listed, from which DrawQualitySkill draws a skill id.
#pragma once

#include <vector>

#include "tables/reading/ConfigureBase.h"
#include "sdk/records/NewDemonRecords.h"

class CConfigNewDemonQualitySkill : public ConfigureBase {
 public:
  struct Entry {
    int32_t quality;
    int32_t skillId;
    int32_t weight;
  };
  // A count beyond the pairs a row holds adds (0, 0) entries, never drawn, up to this many
  // entries for the row.
  static constexpr int32_t kMaxPaddedEntries = 64;

  explicit CConfigNewDemonQualitySkill(TableServices& services,
                                       IRandomSource& random = RuntimeRandom())
      : ConfigureBase(services, random) {}

  // The reader: rows from 1, quality column 0, count column 1, then (skill id, weight) pairs
  // from column 2; a quality outside 1..5 is reported and skipped.
  int32_t Parse(ITableObject* table, ResScriptNode* script, const char* path) override;

  // Draws Random (10000, 1) and walks the list of quality (outside 1..5: 1) until the roll is
  // below the running sum of the weights of its positive skill ids: that skill id; else the
  // quality's first skill (0 when it has none).
  int32_t DrawQualitySkill(int32_t quality);
  // The entries of quality 1..5 in file order.
  const std::vector<Entry>& Entries(int32_t quality) const { return m_lists[quality - 1]; }

 private:
  std::vector<Entry> m_lists[kGuardianQualities];
  int32_t m_firstSkills[kGuardianQualities] = {};
};
