// The trade mall (Data\Scp\WQTrade.cse): sales by category and sale id, and the groups of its
// category-2 sales. Its gift packs are checked strictly: any finding fails the load. Reloads on
// update.
#pragma once

#include <map>

#include "tables/reading/ConfigTable.h"
#include "tables/MallSales.h"

class CConfigTradeMall : public CConfigTable<CConfigTradeMall, UpdateRule::kReload> {
 public:
  static constexpr const char* kPath = "Data\\Scp\\WQTrade.cse";
  static constexpr int32_t kGroupedCategory = 2;
  static constexpr int32_t kGiftPackCategory = 3;

  // goods is borrowed: the gift packs' stack limits.
  CConfigTradeMall(TableServices& services, const CConfigGoods& goods)
      : CConfigTable(services), m_goods(&goods) {}

  // Called by LoadAll: loads the file; no line of its own.
  bool Load() { return LoadFile(kPath, LoadReport::kSilent); }
  // The reader: rows from 0; a category-3 sale buying more than one at once, a gift pack
  // holding goods 0 or more than the goods' stack limit, or a repeated sale id within a
  // category is reported (naming the fixed file name) and fails the read.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The first sale with that id in ascending category order, or null.
  const MallSaleRecord* FindTradeSale(int32_t saleId) const;
  // The sale ids of a group, in file order, or null.
  const SaleIdList* TradeGroup(int32_t groupKey) const;
  // A category's sales, or null.
  const MallCategory* TradeCategory(int32_t category) const;
  int32_t TradeGroupCount() const { return static_cast<int32_t>(m_groups.size()); }

 private:
  bool ReadSale(const TableRow& row);
  bool CheckPack(const MallSaleRecord& sale, int32_t saleId, int32_t entries) const;

  const CConfigGoods* m_goods;
  MallCategories m_categories;
  std::map<int32_t, SaleIdList> m_groups;
};
