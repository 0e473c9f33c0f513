// Records of the recipe table and the server list.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kSecretMaterials = 20;

struct SecretMaterial {
  int32_t goodsId;   // "stuffgoodsid%d"
  int32_t number;    // "stuffnum%d", default 1
  char source[128];  // "stuffsource%d"
};

struct SecretRecord {
  int32_t secretId;                         // "secretid"
  char condition[256];                      // "condition"
  int32_t magicBottleGoodsId;               // "magicbottlegoodsid"
  char magicBottleSource[128];              // "magicbottlesource"
  int32_t stuffTotal;                       // "stufftotal", as read
  SecretMaterial stuff[kSecretMaterials];   // the first min(stufftotal, 20) materials
  int32_t epurateTime;                      // "epuratetime", default 1
  char epurateResult[128];                  // "epurateresult"
  char epurateLuaFunction[256];             // "epurateluafunction"
  int32_t countOnlinePrecision;             // "countonlineprecision", at least 5
};

struct ServerRecord {
  char provider[12];  // the provider item's "desc"
  char group[20];     // the group item's "desc", cut at its first "("
  char server[10];    // the server item's "desc"; the key
};

static_assert(offsetof(SecretMaterial, number) == 4, "recipe material layout");
static_assert(offsetof(SecretMaterial, source) == 8, "recipe material layout");
static_assert(sizeof(SecretMaterial) == 136, "recipe material layout");
static_assert(offsetof(SecretRecord, condition) == 4, "recipe layout");
static_assert(offsetof(SecretRecord, magicBottleGoodsId) == 260, "recipe layout");
static_assert(offsetof(SecretRecord, magicBottleSource) == 264, "recipe layout");
static_assert(offsetof(SecretRecord, stuffTotal) == 392, "recipe layout");
static_assert(offsetof(SecretRecord, stuff) == 396, "recipe layout");
static_assert(offsetof(SecretRecord, epurateTime) == 3116, "recipe layout");
static_assert(offsetof(SecretRecord, epurateResult) == 3120, "recipe layout");
static_assert(offsetof(SecretRecord, epurateLuaFunction) == 3248, "recipe layout");
static_assert(offsetof(SecretRecord, countOnlinePrecision) == 3504, "recipe layout");
static_assert(sizeof(SecretRecord) == 3508, "recipe layout");
static_assert(offsetof(ServerRecord, group) == 12, "server layout");
static_assert(offsetof(ServerRecord, server) == 32, "server layout");
static_assert(sizeof(ServerRecord) == 42, "server layout");
