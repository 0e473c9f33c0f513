/*
 * Reads recipes from a script list into a map by recipe id. Each recipe's materials are spread
 * over numbered keys, which are formatted once and then shared by all recipes. Load empties the
 * map before trying the file, while Read empties it only once the list is found.
 */
#include "tables/CConfigSecret.h"

#include <array>
#include <cstdio>

#include "tables/reading/TableReading.h"
#include "tables/reading/MapLookup.h"

namespace {

// The keys of material n (1 to kSecretMaterials), formatted once for every recipe to use.
struct MaterialKeys {
  // The longest key, stuffgoodsid with a two-digit number, takes 14 characters plus the
  // terminator, well within 24.
  char goodsId[24];
  char number[24];
  char source[24];
};

// n counts from 1 and is not checked here; the loop in ReadSecret keeps it within
// 1..kSecretMaterials.
const MaterialKeys& KeysOfMaterial(int32_t n) {
  // A function-local static is built on the first call only, and the language makes that
  // initialisation thread-safe.
  static const std::array<MaterialKeys, kSecretMaterials> keys = [] {
    std::array<MaterialKeys, kSecretMaterials> all{};
    for (int32_t i = 0; i < kSecretMaterials; ++i) {
      std::snprintf(all[i].goodsId, sizeof all[i].goodsId, "stuffgoodsid%d", i + 1);
      std::snprintf(all[i].number, sizeof all[i].number, "stuffnum%d", i + 1);
      std::snprintf(all[i].source, sizeof all[i].source, "stuffsource%d", i + 1);
    }
    return all;
  }();
  return keys[n - 1];
}

void ReadMaterial(ResScriptNode* item, int32_t n, SecretMaterial& material) {
  const MaterialKeys& keys = KeysOfMaterial(n);
  material.goodsId = ScriptInt(item, keys.goodsId, 0);
  // A material that names no number counts as one piece.
  material.number = ScriptInt(item, keys.number, 1);
  ScriptText(item, keys.source, material.source);
}

SecretRecord ReadSecret(ResScriptNode* item) {
  SecretRecord secret = ZeroRecord<SecretRecord>();
  secret.secretId = ScriptInt(item, "secretid", 0);
  ScriptText(item, "condition", secret.condition);
  secret.magicBottleGoodsId = ScriptInt(item, "magicbottlegoodsid", 0);
  ScriptText(item, "magicbottlesource", secret.magicBottleSource);
  secret.stuffTotal = ScriptInt(item, "stufftotal", 0);
  // Both limits matter: the first stops at the recipe's own total, the second at the end of the
  // stuff array. A total of 25 reads 20 materials while stuffTotal stays 25; zero or less reads
  // none.
  for (int32_t n = 1; n <= secret.stuffTotal && n <= kSecretMaterials; ++n) {
    ReadMaterial(item, n, secret.stuff[n - 1]);
  }
  secret.epurateTime = ScriptInt(item, "epuratetime", 1);
  ScriptText(item, "epurateresult", secret.epurateResult);
  ScriptText(item, "epurateluafunction", secret.epurateLuaFunction);
  secret.countOnlinePrecision = ScriptInt(item, "countonlineprecision", CConfigSecret::kMinPrecision);
  // The default covers only a missing key, so a smaller number in the script, such as 2, is raised
  // to 5 here.
  if (secret.countOnlinePrecision < CConfigSecret::kMinPrecision) {
    secret.countOnlinePrecision = CConfigSecret::kMinPrecision;
  }
  return secret;
}

}  // namespace

bool CConfigSecret::Load() {
  m_secrets.clear();
  return LoadFile(kPath, LoadReport::kWriteLine);
}

bool CConfigSecret::Read(ITableObject*, ResScriptNode* script, const char*) {
  ResScriptNode* list = ScriptList(script, 1);
  if (list == nullptr) return false;
  m_secrets.clear();
  return ForEachItem(list, [this](ResScriptNode* item) {
    const SecretRecord secret = ReadSecret(item);
    StoreUnderKey(m_secrets, secret.secretId, secret);
    return true;
  });
}

const SecretRecord* CConfigSecret::FindSecret(int32_t secretId) const {
  auto found = m_secrets.find(secretId);
  return found != m_secrets.end() ? &found->second : nullptr;
}
