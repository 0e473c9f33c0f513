// The sale record shared by the four malls and the trade mall.
#pragma once

#include <cstddef>
#include <cstdint>

// One goods inside a gift pack.
struct MallGoodsEntry {
  int32_t goodsId;     // column 19 + 3j
  int32_t second;      // column 20 + 3j (the four malls only; 0 in the trade mall)
  int32_t unused[8];   // always 0
  int32_t count;       // column 21 + 3j
};

constexpr int kMallPackGoods = 10;
// values[] of a sale: columns 3, 5, 6, ..., 15 (column 4 is not read).
constexpr int kMallValueBuyAtOnce = 4;   // column 8
constexpr int kMallValueGroupKey = 8;    // column 12
constexpr int kMallValuePackCount = 11;  // column 15

struct MallSaleRecord {
  int32_t category;                       // column 1
  char name[32];                          // column 2
  int32_t values[12];                     // columns 3, 5 .. 15
  char shortText[32];                     // column 16
  char longText[512];                     // column 17
  int32_t value;                          // column 18
  MallGoodsEntry goods[kMallPackGoods];   // the first values[kMallValuePackCount] entries
};

static_assert(sizeof(MallGoodsEntry) == 44 && offsetof(MallGoodsEntry, count) == 40,
              "gift pack entry layout");
static_assert(offsetof(MallSaleRecord, name) == 4 && offsetof(MallSaleRecord, values) == 36 &&
                  offsetof(MallSaleRecord, shortText) == 84 &&
                  offsetof(MallSaleRecord, longText) == 116 &&
                  offsetof(MallSaleRecord, value) == 628 &&
                  offsetof(MallSaleRecord, goods) == 632 && sizeof(MallSaleRecord) == 1072,
              "sale layout");
