/*
 * Copies the rows into a vector in file order and answers lookups by scanning it.
 */
#include "tables/CConfigActorHeadRes.h"

#include "tables/reading/TableReading.h"

bool CConfigActorHeadRes::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_heads.clear();
  return ForEachRow(table, 1, [this](const TableRow& row) {
    HeadResRecord head = ZeroRecord<HeadResRecord>();
    row.Ints(head.values, 0, 9);
    m_heads.push_back(head);
    return true;
  });
}

int32_t CConfigActorHeadRes::HeadResAttr(int32_t headId, int32_t attribute) const {
  // The limit keeps the index inside the nine values read: attribute 5 gives values[8], the last
  // one. A result of 0 can therefore mean a bad attribute, an unknown head or a stored 0.
  if (attribute < 0 || attribute > 5) return 0;
  for (const HeadResRecord& head : m_heads) {
    if (head.values[2] == headId) return head.values[3 + attribute];
  }
  return 0;
}

std::vector<int32_t> CConfigActorHeadRes::HeadResList(int32_t first, int32_t second) const {
  std::vector<int32_t> heads;
  for (const HeadResRecord& head : m_heads) {
    if (head.values[0] == first && head.values[1] == second) heads.push_back(head.values[2]);
  }
  return heads;
}
