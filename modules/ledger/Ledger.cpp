// Ledger.dll stand-in: the platform-account client. Hands out an object whose Release frees it.
#include <type_traits>

#include "modules/common/StandIn.h"
#include "sdk/FeatureModules.h"

extern "C" __declspec(dllexport) int32_t CreateLedgerClient(int32_t version, ILedger** out) {
  standin::Record("create Ledger %d", version);
  return standin::HandOut(out, "Ledger");
}

static_assert(std::is_same<decltype(&CreateLedgerClient), CreateLedgerClientFn>::value,
              "the export keeps its signature");
