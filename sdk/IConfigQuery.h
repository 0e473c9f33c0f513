// The data tables' query interface, implemented by CConfigCollection. Feature modules call it
// by slot, so the order of the operations below is binding (pinned by a test of every slot).
// Every operation is called from the game's main thread.
//
// Records, lists and texts are returned by pointer into their table; callers never write or
// free them. Such a pointer is valid until that table reloads, and a record handed out before
// a reload is invalid after it: never keep one past the call that asked for it. Reloads happen
// only with live data on ([Option] LiveData), and only between frames on the main thread, never
// while a module's call is under way; so a pointer asked for within one call of a module
// (a frame, a timer, a message) stays valid to the end of that call.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class ICreaturePropQuery;
class INewDemonConfig;
class IThing;

struct MapInfoRecord;
struct MonsterRecord;
struct GoodsBaseRecord;
struct MedicamentRecord;
struct EquipmentLevelRecord;
struct SecretRecord;
struct SuitRecord;
struct ClanPosRecord;
// Records of the pet, mount, gem, mall, weapon-soul, fragment and gem-inlay tables.
struct HorseRecord;
struct WeaponSoulLevelEntry;
struct TrainAddPropLevelEntry;
struct PetBasePropEntry;
struct PetAddPropEntry;
struct PetGrowthBlock;
struct PetAttributeBlock;
struct PetTitleRecord;
struct AIPetSkillRecord;
struct MSUpgradeLevelEntry;
struct MSEffectLevelRecord;
struct MallSaleRecord;
struct QichengRecord;
struct SaintEffectRecord;
struct SaintEffectValueRecord;
struct FragmentExchangeRecord;
struct EquipDiamondRecord;

using MallCategory = std::map<int32_t, MallSaleRecord>;  // sale id -> sale
using SaleIdList = std::vector<int32_t>;

class IConfigQuery {
 public:
  // 0: the creature property table's query object (owned by the collection).
  virtual ICreaturePropQuery* CreaturePropQuery() = 0;
  // 1: the first map record with that id, or null.
  virtual const MapInfoRecord* FindMapInfo(int32_t mapId) = 0;
  // 2: copies map records into destination (capacity in *count, number copied out); true only
  // when all fitted with room to spare.
  virtual bool CopyMapInfos(MapInfoRecord* destination, int32_t* count) = 0;
  // 3: number of map records.
  virtual int32_t MapInfoCount() = 0;
  // 4: part resource of occupation 0..5, part, which 1 (man) or 2 (woman); 0 otherwise.
  virtual int32_t NudePartRes(int32_t occupation, int32_t part, int32_t which) = 0;
  // 5: the same from the display resources.
  virtual int32_t NudePartResShow(int32_t occupation, int32_t part, int32_t which) = 0;
  // 6: the monster record, or the zero-filled monster record.
  virtual const MonsterRecord* FindMonster(int32_t monsterId) = 0;
  // 7: any goods seen as its base part, or the zero base record.
  virtual const GoodsBaseRecord* FindGoods(int32_t goodsId) = 0;
  // 8: the medicament record, or the zero medicament record.
  virtual const MedicamentRecord* FindMedicament(int32_t goodsId) = 0;
  // 9: the equipment record of upgrade level 0..9, or the zero equipment level record.
  virtual const EquipmentLevelRecord* FindEquipment(int32_t goodsId, int32_t level) = 0;
  // 10: the warrant record, or the zero base record.
  virtual const GoodsBaseRecord* FindWarrant(int32_t goodsId) = 0;
  // 11: the valuables record, or the zero valuables record.
  virtual const GoodsBaseRecord* FindValuables(int32_t goodsId) = 0;
  // 12: experience of level, or 0.
  virtual int32_t ActorExp(int32_t level) = 0;
  // 13: writes the unarmed attack and hit sounds of occupation 0..5; nothing otherwise.
  virtual void NudeWeaponSounds(int32_t occupation, int32_t* attack, int32_t* hit) = 0;
  // 14: attribute 0..5 of a head, or 0.
  virtual int32_t HeadResAttr(int32_t headId, int32_t attribute) = 0;
  // 15: the head ids of every row with these two keys, in file order (returned by value).
  virtual std::vector<int32_t> HeadResList(int32_t first, int32_t second) = 0;
  // 16: sound of kind 0..6 of a goods, or 0.
  virtual int32_t GoodsSound(int32_t goodsId, int32_t kind) = 0;
  // 17: the recipe record, or null.
  virtual const SecretRecord* FindSecret(int32_t secretId) = 0;
  // 18: degression factor for level and level difference, or 0.
  virtual float ExpDegression(int32_t level, int32_t difference) = 0;
  // 19: the mount record, or null.
  virtual const HorseRecord* FindHorse(int32_t horseId) = 0;
  // 20: the suit record, or null.
  virtual const SuitRecord* FindSuit(int32_t suitId) = 0;
  // 21: the 15 values of castellan gown cell [i][j] (0..5 each), or null.
  virtual const int32_t* CastellanGown(int32_t i, int32_t j) = 0;
  // 22: weapon soul level 0..59 of an equipment, or null.
  virtual const WeaponSoulLevelEntry* WeaponSoulLevel(int32_t equipmentId, int32_t level) = 0;
  // 23: training level 1..10, or null.
  virtual const TrainAddPropLevelEntry* TrainAddProp(int32_t trainId, int32_t level) = 0;
  // 24: pet base property of variation 0..7, or null.
  virtual const PetBasePropEntry* PetBaseProp(int32_t petKind, int32_t variation) = 0;
  // 25: pet level bonus of level 1..130, or null.
  virtual const PetAddPropEntry* PetAddProp(int32_t level, int32_t petKind) = 0;
  // 26: the pet growth constant block.
  virtual const PetGrowthBlock* PetGrowthConstants() = 0;
  // 27: potential addition 0..4, or 0.
  virtual int32_t PetPotentialAdd(int32_t index) = 0;
  // 28: grow rate 0..4, or 0.
  virtual int32_t PetGrowRate(int32_t index) = 0;
  // 29: carry rate 0..6, or 0.
  virtual int32_t PetCarryRate(int32_t index) = 0;
  // 30: a pet's combat attributes computed from its data block (collection-owned result,
  // overwritten by the next call), or null.
  virtual const PetAttributeBlock* ComputePetAttributes(const void* petData) = 0;
  // 31: the pet title record, or null.
  virtual const PetTitleRecord* FindPetTitle(int32_t titleId) = 0;
  // 32: the AI pet skill record, or null.
  virtual const AIPetSkillRecord* FindAIPetSkill(int32_t petSkillId) = 0;
  // 33: avatar transfer column index + 1 (index 1..5), writing column 8 to *value; or 0.
  virtual int32_t AvatarTransfer(int32_t avatarId, int32_t index, int32_t* value) = 0;
  // 34: the value paired with key in a mount's avatar pairs, or 0.
  virtual int32_t HorseAvatar(int32_t horseId, int32_t key) = 0;
  // 35: gem upgrade entry of order 0..3 and level 1..50, or null.
  virtual const MSUpgradeLevelEntry* MSUpgradeLevel(int32_t order, int32_t level,
                                                    int32_t gemId) = 0;
  // 36: the effect level record, or the empty record.
  virtual const MSEffectLevelRecord* MSEffectLevel(uint16_t effectId) = 0;
  // 37: the trade-mall sale, or null.
  virtual const MallSaleRecord* FindTradeSale(int32_t saleId) = 0;
  // 38: the sale ids of a trade-mall group, or null.
  virtual const SaleIdList* TradeGroup(int32_t groupKey) = 0;
  // 39: the sales of a trade-mall category, or null.
  virtual const MallCategory* TradeCategory(int32_t category) = 0;
  // 40: number of trade-mall group keys.
  virtual int32_t TradeGroupCount() = 0;
  // 41: the riding record, or null.
  virtual const QichengRecord* FindQicheng(int32_t ridingId) = 0;
  // 42: the second experience curve at level (at most 100), or 0.
  virtual int32_t UpdateActorExp(int32_t level) = 0;
  // 43: degression factor of the second curve (level 0..99), or 0.
  virtual float ExpDegressionB(int32_t level, int32_t difference) = 0;
  // 44: samsara light column 1..5 of the band that value reached, or 0.
  virtual int32_t SamsaraLight(int32_t value, int32_t column) = 0;
  // 45: the saint effect record of an effect type, or null.
  virtual const SaintEffectRecord* FindSaintEffect(int32_t effectType) = 0;
  // 46: the saint effect reverse record of a value, or null.
  virtual const SaintEffectValueRecord* FindSaintEffectByValue(int32_t value) = 0;
  // 47: a sale of mall kind 1..4, or null.
  virtual const MallSaleRecord* FindMallSale(int32_t saleId, int32_t mallKind) = 0;
  // 48: the sales of a category of mall kind 1..4, or null.
  virtual const MallCategory* FindMallCategory(int32_t category, int32_t mallKind) = 0;
  // 49: the fragment exchange record, or null.
  virtual const FragmentExchangeRecord* FindFragmentExchange(int32_t saleId) = 0;
  // 50: true when the thing stands in a forbidden area of kind 0..1 of its map.
  virtual bool InPetForbidArea(IThing* thing, int32_t kind) = 0;
  // 51: name of occupation 0..5; "未明确的" for every other index.
  virtual const char* OccupationName(int32_t occupation) = 0;
  // 52: the clan position record, or null.
  virtual const ClanPosRecord* FindClanPos(int32_t clanLevel, int32_t position) = 0;
  // 53: the guardian table set (owned by the collection).
  virtual INewDemonConfig* NewDemonConfig() = 0;
  // 54: the first gem record with that value, or null.
  virtual const EquipDiamondRecord* FindDiamondByValue(int32_t value) = 0;
  // 55: the gem record, or null.
  virtual const EquipDiamondRecord* FindDiamond(int32_t gemId) = 0;
  // 56: the gem of the same group one level higher, or null.
  virtual const EquipDiamondRecord* FindNextDiamondLevel(int32_t gemId) = 0;
  // 57: the highest level of a gem's group (0..255), or -1 for an unknown gem.
  virtual int32_t MaxDiamondLevel(int32_t gemId) = 0;
  // 58: the group text of a server name, or null.
  virtual const char* ServerRegionName(const char* serverName) = 0;
  // 59: name of quadrant 1..8, or the empty text.
  virtual const char* QuadrantName(int32_t quadrant) = 0;
  // 60: quadrant value of row 0..3 and quadrant 1..8, or 0.
  virtual int32_t QuadrantValue(int32_t row, int32_t quadrant) = 0;

 protected:
  ~IConfigQuery() = default;
};

// Export of the program: the collection's query interface once the data tables have loaded,
// null before (and when loading failed). Modules find it by name:
//   auto get = reinterpret_cast<GetConfigQueryFn>(
//       GetProcAddress(GetModuleHandleA(nullptr), kGetConfigQueryExport));
using GetConfigQueryFn = IConfigQuery* (*)();
constexpr const char kGetConfigQueryExport[] = "GetConfigQuery";
