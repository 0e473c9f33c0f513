#include "tables/CConfigSecret.h"

#include <cstdio>

#include "tables/TableReading.h"

namespace {

void ReadMaterial(ResScriptNode* item, int32_t n, SecretMaterial& material) {
  char key[32];
  std::snprintf(key, sizeof key, "stuffgoodsid%d", n);
  material.goodsId = ScriptInt(item, key, 0);
  std::snprintf(key, sizeof key, "stuffnum%d", n);
  material.number = ScriptInt(item, key, 1);
  std::snprintf(key, sizeof key, "stuffsource%d", n);
  ScriptText(item, key, material.source);
}

SecretRecord ReadSecret(ResScriptNode* item) {
  SecretRecord secret = ZeroRecord<SecretRecord>();
  secret.secretId = ScriptInt(item, "secretid", 0);
  ScriptText(item, "condition", secret.condition);
  secret.magicBottleGoodsId = ScriptInt(item, "magicbottlegoodsid", 0);
  ScriptText(item, "magicbottlesource", secret.magicBottleSource);
  secret.stuffTotal = ScriptInt(item, "stufftotal", 0);
  for (int32_t n = 1; n <= secret.stuffTotal && n <= kSecretMaterials; ++n) {
    ReadMaterial(item, n, secret.stuff[n - 1]);
  }
  secret.epurateTime = ScriptInt(item, "epuratetime", 1);
  ScriptText(item, "epurateresult", secret.epurateResult);
  ScriptText(item, "epurateluafunction", secret.epurateLuaFunction);
  secret.countOnlinePrecision = ScriptInt(item, "countonlineprecision", CConfigSecret::kMinPrecision);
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
    m_secrets.insert_or_assign(secret.secretId, secret);
    return true;
  });
}

const SecretRecord* CConfigSecret::FindSecret(int32_t secretId) const {
  auto found = m_secrets.find(secretId);
  return found != m_secrets.end() ? &found->second : nullptr;
}
