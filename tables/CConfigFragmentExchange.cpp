/*
 * Fills a map of exchanges by sale id, checking the type of each row on the way, and answers
 * lookups with pointers into it that last until the next Read.
 */
#include "tables/CConfigFragmentExchange.h"

#include "diag/TraceHelper.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"

bool CConfigFragmentExchange::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  m_exchanges.clear();
  return ForEachRow(table, 2, [this](const TableRow& row) {
    const int32_t type = row.Int(0);
    FragmentExchangeRecord record = ZeroRecord<FragmentExchangeRecord>();
    record.saleId = row.Int(2);
    row.Ints(record.values, 3, 7);
    if (type != 1 && type != 2) {
      LogMessage(Trace(), table_text::kFragmentRowWrong, table_text::kFragmentExchangeFile,
                 row.Index());
      // Returning true skips this row only; the rows after it are still read.
      return true;
    }
    // Comes after the type check, so a dropped row never counts as an earlier use of its sale id.
    // It only reports: control goes on to the store below, which replaces the record.
    if (m_exchanges.count(record.saleId) != 0) {
      LogMessage(Trace(), table_text::kSaleIdRepeated, table_text::kFragmentExchangeFile,
                 record.saleId);
    }
    StoreUnderKey(m_exchanges, record.saleId, record);
    return true;
  });
}

const FragmentExchangeRecord* CConfigFragmentExchange::FindFragmentExchange(int32_t saleId) const {
  return FindIn(m_exchanges, saleId);
}
