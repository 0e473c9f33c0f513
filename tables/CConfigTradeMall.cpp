/*
 * Reads mall sales row by row, checks each one and files it by category, with a second index of
 * sale ids by group. ReadSale runs the checks in order and its first false fails the whole read.
 * The stack limits come from the borrowed goods table, which therefore has to be loaded before
 * this one.
 */
#include "tables/CConfigTradeMall.h"

#include "diag/TraceHelper.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"

bool CConfigTradeMall::Read(ITableObject* table, ResScriptNode*, const char*) {
  if (table == nullptr) return false;
  // Both maps are emptied together, because the groups hold ids of sales kept in the categories.
  m_categories.clear();
  m_groups.clear();
  return ForEachRow(table, 0, [this](const TableRow& row) { return ReadSale(row); });
}

bool CConfigTradeMall::ReadSale(const TableRow& row) {
  const int32_t saleId = row.Int(0);
  MallSaleRecord sale = ReadSaleColumns(row);
  if (sale.category == kGiftPackCategory && sale.values[kMallValueBuyAtOnce] > 1) {
    LogMessage(Trace(), table_text::kGiftPackBuyCount, table_text::kTradeMallFile, saleId);
    return false;
  }
  if (sale.category == kGroupedCategory) {
    // Indexing creates the group on its first sale; appending keeps the row order.
    m_groups[sale.values[kMallValueGroupKey]].push_back(saleId);
  }
  const int32_t entries = PackEntries(sale);
  // The pack goods must be filled in before CheckPack looks at them.
  for (int32_t j = 0; j < entries; ++j) ReadPackGoods(row, j, false, sale.goods[j]);
  if (!CheckPack(sale, saleId, entries)) return false;
  // Reached only by a sale that passed its checks. The same id may appear in different categories.
  if (!AddSale(m_categories, saleId, sale)) {
    LogMessage(Trace(), table_text::kSaleIdRepeated, table_text::kTradeMallFile, saleId);
    return false;
  }
  return true;
}

bool CConfigTradeMall::CheckPack(const MallSaleRecord& sale, int32_t saleId,
                                 int32_t entries) const {
  for (int32_t j = 0; j < entries; ++j) {
    const MallGoodsEntry& goods = sale.goods[j];
    // Tested first, so the stack limit is never asked for goods id 0.
    if (goods.goodsId == 0) {
      LogMessage(Trace(), table_text::kGiftPackGoodsWrong, table_text::kTradeMallFile, saleId);
      return false;
    }
    // A count equal to the limit passes: with a limit of 99, 99 is accepted and 100 fails.
    if (goods.count > MaxStack(*m_goods, goods.goodsId)) {
      LogMessage(Trace(), table_text::kGoodsOverStack, table_text::kTradeMallFile, saleId,
                 goods.goodsId);
      return false;
    }
  }
  return true;
}

const MallSaleRecord* CConfigTradeMall::FindTradeSale(int32_t saleId) const {
  return FindSale(m_categories, saleId);
}

const SaleIdList* CConfigTradeMall::TradeGroup(int32_t groupKey) const {
  return FindIn(m_groups, groupKey);
}

const MallCategory* CConfigTradeMall::TradeCategory(int32_t category) const {
  return FindCategory(m_categories, category);
}
