// Goods records as the goods table keeps them and feature modules read them in place: every
// record starts with the base part; the equipment record holds ten upgrade levels.
#pragma once

#include <cstddef>
#include <cstdint>

// Goods classes (base column 2).
enum GoodsClass : int32_t {
  kGoodsEquipment = 1,
  kGoodsMedicament = 2,
  kGoodsWarrant = 3,
  kGoodsValuables = 4,
};

// Source files of the goods table, in load order.
enum GoodsFileKind : int32_t {
  kGoodsFileEquipment = 1,
  kGoodsFileMedicament = 2,
  kGoodsFileWarrant = 3,
  kGoodsFileValuables = 4,
  kGoodsFileXiuyanDuties = 5,
};

constexpr int kGoodsValueClass = 0;     // values[0]: the goods class (column 2)
constexpr int kGoodsValueMaxStack = 6;  // values[6]: the maximum stack count (column 8)

struct GoodsBaseRecord {
  int32_t goodsId;          // column 0
  char name[32];            // column 1
  int32_t values[15];       // columns 2 to 16
  char description[256];    // column 17
  int32_t moreValues[9];    // columns 18 to 26
  int32_t extraValue;       // column 32 in medicament records, 0 in all others
};

// Medicament.cse rows (columns 27 to 31) and XiuyanDuties.cse rows (27 to 29, then zeros).
struct MedicamentRecord {
  GoodsBaseRecord base;
  int32_t values[5];
};
using XiuyanDutyRecord = MedicamentRecord;

constexpr int kEquipmentLevels = 10;
constexpr int kUpgradableFirst = 5;  // upgradeValues[5..12] are columns 34 to 41
constexpr int kUpgradableCount = 8;

// One upgrade level of an equipment row.
struct EquipmentLevelRecord {
  GoodsBaseRecord base;       // columns 0 to 26
  int32_t pairValues[2];      // columns 27, 28
  int32_t upgradeValues[15];  // columns 29 to 43; [5..12] grow with the level
  int32_t moreValues[24];     // columns 46 to 69
  int32_t pairFirst[10];      // columns 44, 70, 72, ..., 86
  int32_t pairSecond[10];     // columns 45, 71, 73, ..., 87
  int32_t lastValues[3];      // columns 88, 89, 90
};

struct EquipmentRecord {
  EquipmentLevelRecord levels[kEquipmentLevels];
};

static_assert(offsetof(GoodsBaseRecord, goodsId) == 0, "goods base layout");
static_assert(offsetof(GoodsBaseRecord, name) == 4, "goods base layout");
static_assert(offsetof(GoodsBaseRecord, values) == 36, "goods base layout");
static_assert(offsetof(GoodsBaseRecord, description) == 96, "goods base layout");
static_assert(offsetof(GoodsBaseRecord, moreValues) == 352, "goods base layout");
static_assert(offsetof(GoodsBaseRecord, extraValue) == 388, "goods base layout");
static_assert(sizeof(GoodsBaseRecord) == 392, "goods base layout");
static_assert(offsetof(MedicamentRecord, values) == 392, "medicament layout");
static_assert(sizeof(MedicamentRecord) == 412, "medicament layout");
static_assert(offsetof(EquipmentLevelRecord, pairValues) == 392, "equipment level layout");
static_assert(offsetof(EquipmentLevelRecord, upgradeValues) == 400, "equipment level layout");
static_assert(offsetof(EquipmentLevelRecord, moreValues) == 460, "equipment level layout");
static_assert(offsetof(EquipmentLevelRecord, pairFirst) == 556, "equipment level layout");
static_assert(offsetof(EquipmentLevelRecord, pairSecond) == 596, "equipment level layout");
static_assert(offsetof(EquipmentLevelRecord, lastValues) == 636, "equipment level layout");
static_assert(sizeof(EquipmentLevelRecord) == 648, "equipment level layout");
static_assert(sizeof(EquipmentRecord) == 6480, "equipment layout");

// The goods sound row: column 1 (goods id), then columns 3 to 9 (sound kinds 0 to 6).
struct GoodsSoundRecord {
  int32_t goodsId;
  int32_t sounds[7];
};

constexpr int kSuitMaxPieces = 15;

struct SuitRecord {
  int32_t suitId;                              // "suitequipid"
  char suitName[32];                           // "suitequipname"
  int32_t maxPieces;                           // "suitemaxpiece", at most 15
  int32_t effects[kSuitMaxPieces + 1][12];     // "suiteeffectpiece%d" at index %d, 2..maxPieces
};

static_assert(offsetof(GoodsSoundRecord, sounds) == 4 && sizeof(GoodsSoundRecord) == 32,
              "goods sound layout");
static_assert(offsetof(SuitRecord, suitId) == 0, "suit layout");
static_assert(offsetof(SuitRecord, suitName) == 4, "suit layout");
static_assert(offsetof(SuitRecord, maxPieces) == 36, "suit layout");
static_assert(offsetof(SuitRecord, effects) == 40, "suit layout");
static_assert(sizeof(SuitRecord) == 808, "suit layout");
