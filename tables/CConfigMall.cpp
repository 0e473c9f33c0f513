/*
 * Fills one category table per mall kind from its own file and answers lookups in it. Load hands
 * over the paths in turn; Read turns a path back into a kind, and ReadMall empties and refills
 * that kind's table alone, so the other malls keep their content. The lookups index the same array
 * with the kind minus one.
 */
#include "tables/CConfigMall.h"

#include "diag/TraceHelper.h"
#include "tables/reading/TableFindings.h"
#include "tables/reading/TableReading.h"
#include "tables/reading/TextCompare.h"

bool CConfigMall::Load() {
  for (const char* path : kPaths) {
    if (!LoadFile(path, LoadReport::kSilent)) return false;
  }
  return true;
}

bool CConfigMall::Read(ITableObject* table, ResScriptNode*, const char* path) {
  for (int32_t kind = 1; kind <= kKinds; ++kind) {
    // The kind is the index plus one: the third path gives kind 3, the one whose packs ReadMall
    // reports on.
    if (SameTextIgnoringCase(path, kPaths[kind - 1])) return ReadMall(table, kind, path);
  }
  return false;
}

bool CConfigMall::ReadMall(ITableObject* table, int32_t kind, const char* path) {
  if (table == nullptr || kind < 1 || kind > kKinds) return false;
  MallCategories& categories = m_malls[kind - 1];
  // Emptied before any row is read, so a file that fails midway leaves the rows read up to then,
  // not the earlier table.
  categories.clear();
  return ForEachRow(table, 0, [&](const TableRow& row) {
    const int32_t saleId = row.Int(0);
    MallSaleRecord sale = ReadSaleColumns(row);
    const int32_t entries = PackEntries(sale);
    for (int32_t j = 0; j < entries; ++j) ReadPackGoods(row, j, true, sale.goods[j]);
    // A finding here does not keep the sale out: AddSale still runs.
    if (kind == kExchangeMall) ReportPack(sale, saleId, entries, path);
    if (!AddSale(categories, saleId, sale)) {
      LogMessage(Trace(), table_text::kSaleIdRepeated, path, saleId);
      return false;
    }
    return true;
  });
}

void CConfigMall::ReportPack(const MallSaleRecord& sale, int32_t saleId, int32_t entries,
                             const char* path) const {
  for (int32_t j = 0; j < entries; ++j) {
    const MallGoodsEntry& goods = sale.goods[j];
    if (goods.goodsId == 0) LogMessage(Trace(), table_text::kGiftPackGoodsWrong, path, saleId);
    // A count equal to the stack limit passes; only a larger one is reported.
    if (goods.count > MaxStack(*m_goods, goods.goodsId)) {
      LogMessage(Trace(), table_text::kGoodsOverStack, path, saleId, goods.goodsId);
    }
  }
}

const MallSaleRecord* CConfigMall::FindMallSale(int32_t saleId, int32_t mallKind) const {
  if (mallKind < 1 || mallKind > kKinds) return nullptr;
  return FindSale(m_malls[mallKind - 1], saleId);
}

const MallCategory* CConfigMall::FindMallCategory(int32_t category, int32_t mallKind) const {
  if (mallKind < 1 || mallKind > kKinds) return nullptr;
  return FindCategory(m_malls[mallKind - 1], category);
}
