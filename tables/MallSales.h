// The reading steps and lookups that the four malls and the trade mall share: the sale
// record's columns, gift-pack goods, the category maps and the goods' stack limit.
#pragma once

#include <cstdint>
#include <map>

#include "sdk/IConfigQuery.h"
#include "sdk/records/MallRecords.h"

class CConfigGoods;
class TableRow;

// category -> sales of that category (sale id -> sale).
using MallCategories = std::map<int32_t, MallCategory>;

// A zero-filled sale with columns 1 to 18 of row; the gift-pack goods are left to the reader.
MallSaleRecord ReadSaleColumns(const TableRow& row);
// The number of gift-pack entries a sale stores: its column-15 count, at most ten (a larger
// count is stored as ten, so a reader of the record never walks past its goods).
int32_t PackEntries(MallSaleRecord& sale);
// Goods id and count of gift-pack entry j, and its second value when withSecond.
void ReadPackGoods(const TableRow& row, int32_t j, bool withSecond, MallGoodsEntry& goods);
// The maximum stack count of a goods (goods column 8); 0 for an unknown goods.
int32_t MaxStack(const CConfigGoods& goods, int32_t goodsId);
// Adds the sale to its category; false (nothing added) when the category already holds saleId.
bool AddSale(MallCategories& categories, int32_t saleId, const MallSaleRecord& sale);
// The first sale with that id in ascending category order, or null.
const MallSaleRecord* FindSale(const MallCategories& categories, int32_t saleId);
// A category's sales, or null.
const MallCategory* FindCategory(const MallCategories& categories, int32_t category);
