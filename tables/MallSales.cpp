/*
 * Turns table rows into sale records and keeps them in maps nested by category and sale id.
 * PackEntries caps the count that ReadSaleColumns stored, which gives the range of j for
 * ReadPackGoods.
 */
#include "tables/MallSales.h"

#include "tables/CConfigGoods.h"
#include "tables/reading/MapLookup.h"
#include "tables/reading/TableReading.h"

MallSaleRecord ReadSaleColumns(const TableRow& row) {
  MallSaleRecord sale = ZeroRecord<MallSaleRecord>();
  sale.category = row.Int(1);
  row.CopyTextTo(sale.name, 2);
  sale.values[0] = row.Int(3);
  // Columns 5 to 15 land in values[1] to values[11]; column 4 is not read here.
  row.Ints(sale.values + 1, 5, 11);
  row.CopyTextTo(sale.shortText, 16);
  row.CopyTextTo(sale.longText, 17);
  sale.value = row.Int(18);
  return sale;
}

int32_t PackEntries(MallSaleRecord& sale) {
  int32_t& count = sale.values[kMallValuePackCount];
  // The cap is written back into the record through the reference, while a negative count stays
  // stored and just the answer becomes 0.
  if (count > kMallPackGoods) count = kMallPackGoods;
  return count > 0 ? count : 0;
}

void ReadPackGoods(const TableRow& row, int32_t j, bool withSecond, MallGoodsEntry& goods) {
  // Each entry is three columns wide: j = 2 reads columns 25, 26 and 27.
  goods.goodsId = row.Int(19 + 3 * j);
  if (withSecond) goods.second = row.Int(20 + 3 * j);
  goods.count = row.Int(21 + 3 * j);
}

int32_t MaxStack(const CConfigGoods& goods, int32_t goodsId) {
  return goods.FindGoods(goodsId)->values[kGoodsValueMaxStack];
}

bool AddSale(MallCategories& categories, int32_t saleId, const MallSaleRecord& sale) {
  return categories[sale.category].emplace(saleId, sale).second;
}

const MallSaleRecord* FindSale(const MallCategories& categories, int32_t saleId) {
  for (const auto& category : categories) {
    const MallSaleRecord* sale = FindIn(category.second, saleId);
    if (sale != nullptr) return sale;
  }
  return nullptr;
}

const MallCategory* FindCategory(const MallCategories& categories, int32_t category) {
  return FindIn(categories, category);
}
