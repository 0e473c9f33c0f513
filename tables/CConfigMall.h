// The four malls: annual (kind 1), cross-server (2), exchange (3) and Christmas (4), each from
// its own file, by category and sale id. Gift packs of the exchange mall are checked against
// the goods table, and findings only reported; a sale id repeated within a category fails the
// file. Reloads on update, one kind at a time.
#pragma once

#include "tables/reading/ConfigTable.h"
#include "tables/MallSales.h"

class CConfigMall : public CConfigTable<CConfigMall, UpdateRule::kReload> {
 public:
  static constexpr int kKinds = 4;
  static constexpr const char* kPaths[kKinds] = {
      "Data\\Scp\\AnnualMall.cse", "Data\\Scp\\CrossSvrMall.cse", "Data\\Scp\\DuihuanMall.cse",
      "Data\\Scp\\XmasMall.cse"};
  static constexpr int32_t kExchangeMall = 3;

  // goods is borrowed: the gift packs' stack limits.
  CConfigMall(TableServices& services, const CConfigGoods& goods)
      : CConfigTable(services), m_goods(&goods) {}

  // Called by LoadAll: the four files in kind order, stopping at the first failure; no line
  // of its own.
  bool Load();
  // The reader: the file's kind by its path (case-insensitive); an unknown path fails.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // The first sale with that id in ascending category order of mall kind 1..4, or null.
  const MallSaleRecord* FindMallSale(int32_t saleId, int32_t mallKind) const;
  // A category of mall kind 1..4, or null.
  const MallCategory* FindMallCategory(int32_t category, int32_t mallKind) const;

 private:
  bool ReadMall(ITableObject* table, int32_t kind, const char* path);
  void ReportPack(const MallSaleRecord& sale, int32_t saleId, int32_t entries,
                  const char* path) const;

  const CConfigGoods* m_goods;
  MallCategories m_malls[kKinds];
};
