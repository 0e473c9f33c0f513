// Parley.dll: the chat client. Its object keeps the chat-window manager it is handed, writes
// chat lines and notices into the toolkit's panes and draws them (see ChatClient.h).
#include <type_traits>

#include "modules/common/StandIn.h"
#include "modules/parley/ChatClient.h"

extern "C" __declspec(dllexport) int32_t
    CreateParleyClient(int32_t version, IGlobal* registry, IParley** out) {
  standin::Record("create Parley %d user=%d", version, standin::RegistryMark(registry));
  if (out == nullptr) return 0;
  auto* client = new CChatClient;
  client->WriteWelcome();
  *out = client;
  return 1;
}

static_assert(std::is_same<decltype(&CreateParleyClient), CreateParleyClientFn>::value,
              "the export keeps its signature");
