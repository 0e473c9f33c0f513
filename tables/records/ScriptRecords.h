// Records of the recipe table and the server list.
#pragma once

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
