// One game map as the map-information table keeps it. Feature modules receive whole records
// (CopyMapInfos), so the layout is fixed: 32-bit words only, no gaps.
#pragma once

#include <cstddef>
#include <cstdint>

// Lays out one map's settings as a single flat block without pointers, so a record can be copied
// whole and an array of them stepped through at a fixed stride. The asserts after the struct pin
// each field's offset and the total size, so a field that is inserted, moved or resized stops the
// build. The text size matters to this: 260 is 65 words of 4 bytes, which keeps the integers after
// each text aligned without padding.
constexpr int kMapTextSize = 260;

// No member has an initialiser, so declaring a record does not apply the defaults named below; the
// code that fills it must write them.
struct MapInfoRecord {
  int32_t applyServer;                  // "applyserver", default 1
  int32_t open;                         // "open", default 1
  int32_t mapId;                        // "mapid"
  // Leaves room for 259 bytes and the NUL; a longer unbounded copy would run on into mapFile.
  char mapName[kMapTextSize];           // "mapname"
  char mapFile[kMapTextSize];           // "mapfile"
  char aiFile[kMapTextSize];            // "maifile"
  char miniMapFile[kMapTextSize];       // "minimapfile"
  char worldMapFile[kMapTextSize];      // "worldmapfile"
  int32_t useDynamic;                   // "usedynamic", default 1
  int32_t miniMapRate;                  // "minimaprate", default 20
  int32_t staticRelivePoint[3];         // "staticrelivepoint"
  int32_t dynamicRelivePoint[3];        // "dynamicrelivepoint"
  int32_t redStaticRelivePoint[3];      // "redstaticrelivepoint"
  int32_t redDynamicRelivePoint[3];     // "reddynamicrelivepoint"
  char monsterCreater[kMapTextSize];    // "monstercreater"
  char chunnelCreater[kMapTextSize];    // "chunnelcreater"
  char boxCreater[kMapTextSize];        // "boxcreater"
  int32_t backgroundMusic;              // "backgroundmusic"
  int32_t mapSizeTile[2];               // "mapsizetile"
  int32_t landfallPoint[2];             // "landfallpoint"
};

static_assert(offsetof(MapInfoRecord, applyServer) == 0, "map record layout");
static_assert(offsetof(MapInfoRecord, open) == 4, "map record layout");
static_assert(offsetof(MapInfoRecord, mapId) == 8, "map record layout");
static_assert(offsetof(MapInfoRecord, mapName) == 12, "map record layout");
// Three integers and one text come before it: 3 * 4 + 260 = 272.
static_assert(offsetof(MapInfoRecord, mapFile) == 272, "map record layout");
static_assert(offsetof(MapInfoRecord, aiFile) == 532, "map record layout");
static_assert(offsetof(MapInfoRecord, miniMapFile) == 792, "map record layout");
static_assert(offsetof(MapInfoRecord, worldMapFile) == 1052, "map record layout");
static_assert(offsetof(MapInfoRecord, useDynamic) == 1312, "map record layout");
static_assert(offsetof(MapInfoRecord, miniMapRate) == 1316, "map record layout");
static_assert(offsetof(MapInfoRecord, staticRelivePoint) == 1320, "map record layout");
static_assert(offsetof(MapInfoRecord, dynamicRelivePoint) == 1332, "map record layout");
static_assert(offsetof(MapInfoRecord, redStaticRelivePoint) == 1344, "map record layout");
static_assert(offsetof(MapInfoRecord, redDynamicRelivePoint) == 1356, "map record layout");
// Four points of three integers separate it from miniMapRate: 1320 + 4 * 12 = 1368.
static_assert(offsetof(MapInfoRecord, monsterCreater) == 1368, "map record layout");
static_assert(offsetof(MapInfoRecord, chunnelCreater) == 1628, "map record layout");
static_assert(offsetof(MapInfoRecord, boxCreater) == 1888, "map record layout");
static_assert(offsetof(MapInfoRecord, backgroundMusic) == 2148, "map record layout");
static_assert(offsetof(MapInfoRecord, mapSizeTile) == 2152, "map record layout");
static_assert(offsetof(MapInfoRecord, landfallPoint) == 2160, "map record layout");
// Catches a field appended at the end, which moves no earlier offset: 2160 + 2 * 4 = 2168.
static_assert(sizeof(MapInfoRecord) == 2168, "map record layout");
