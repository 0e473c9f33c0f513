// The registry's own operations in process: user value, presentation switch, launch
// information, absent services, the placement channel (with the game module filing and
// withdrawing its objects), the error-text cut and the factory guard.
#include <gtest/gtest.h>
#include <intrin.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "diag/FactoryGuard.h"
#include "host/Global.h"
#include "host/ModuleReport.h"
#include "host/Presentation.h"
#include "login/LaunchInfo.h"
#include "sdk/IGameState.h"
#include "sdk/IPlayer.h"
#include "sdk/IRegistryPlacement.h"
#include "sdk/IScene.h"
#include "tests/host/doubles/FaultDouble.h"

namespace {

// The user value as a module reaches it: by slot number in the registry's vtable (21 reads,
// 22 stores), whatever the program's own headers say.
int32_t CallGetUserValue(IGlobal* registry) {
  using Get = int32_t(__thiscall*)(IGlobal*);
  // The first word of the object is its vtable pointer, and the slot is called as a plain function
  // pointer. __thiscall passes the registry in ecx as a member call would. Reordering the virtual
  // functions of IGlobal makes these calls land on another function, which is what the test is
  // there to notice.
  return reinterpret_cast<Get>((*reinterpret_cast<void***>(registry))[21])(registry);
}

int32_t CallSetUserValue(IGlobal* registry, int32_t value) {
  using Set = int32_t(__thiscall*)(IGlobal*, int32_t);
  return reinterpret_cast<Set>((*reinterpret_cast<void***>(registry))[22])(registry, value);
}

// The negative value shows that the sign survives the round trip, and the second store that a
// value can be replaced. The store returns 1 rather than the old or new value.
TEST(Registry, ModulesReadAndStoreTheUserValueBySlot) {
  CGlobal registry;
  EXPECT_EQ(CallGetUserValue(&registry), 0);
  EXPECT_EQ(CallSetUserValue(&registry, -77), 1);
  EXPECT_EQ(CallGetUserValue(&registry), -77);
  EXPECT_EQ(CallSetUserValue(&registry, 5), 1);
  EXPECT_EQ(CallGetUserValue(&registry), 5);
}

// The flag lives outside the registry object and outlasts it, so the test checks the starting
// value 1 and puts it back with Reset for the tests that follow.
TEST(Registry, EnablePresentationSetsTheCursorsFlag) {
  CGlobal registry;
  ASSERT_EQ(presentation::Flag(), 1);
  registry.EnablePresentation(0);
  EXPECT_EQ(presentation::Flag(), 0);
  // 3 has to come back as 3: the value is kept as given and not reduced to 0 or 1.
  registry.EnablePresentation(3);
  EXPECT_EQ(presentation::Flag(), 3);
  presentation::Reset();
  EXPECT_EQ(presentation::Flag(), 1);
}

TEST(Registry, HandsOutTheLaunchInformation) {
  CGlobal registry;
  EXPECT_EQ(registry.GetLaunchInfo(), static_cast<ILaunchInfo*>(&TheLaunchInfo()));
}

TEST(Registry, ServicesNotCreatedAreAbsent) {
  CGlobal registry;
  // The services are asked for through the interface that modules see, the rest below through
  // CGlobal itself.
  IGlobal& g = registry;
  const void* services[] = {
      g.GetRecharge(), g.GetSonance(),       g.GetParley(), g.GetInputDriver(), g.GetKinship(),
      g.GetContact(),  g.GetSatchel(),       g.GetDuel(),   g.GetParty(),       g.GetAfflict(),
      g.GetVisuals(),  g.GetPotion(),        g.GetCraft(),  g.GetBarter(),      g.GetWordguard(),
      g.GetGuild(),    g.GetKinshipSecond(), g.GetLedger(), g.GetKinshipThird()};
  for (const void* service : services) EXPECT_EQ(service, nullptr);
  EXPECT_EQ(registry.TimerAxis(), nullptr);
  EXPECT_EQ(registry.ResMgr(), nullptr);
  EXPECT_EQ(registry.TableManager(), nullptr);
  EXPECT_EQ(registry.Config(), nullptr);
  EXPECT_EQ(registry.ClientWorld(), nullptr);
  EXPECT_EQ(registry.GameApp(), nullptr);
}

// A null module name means the running executable, so the lookup succeeds only if the test program
// itself exports the function. A missing export gives null, which the caller asserts on.
IRegistryPlacement* ProgramPlacement() {
  auto get = reinterpret_cast<GetRegistryPlacementFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA(nullptr), kGetRegistryPlacementExport)));
  return get != nullptr ? get() : nullptr;
}

// Only its address matters here; the bodies exist because the interface's functions are pure.
class FakeScene final : public IScene {
 public:
  int32_t OnMessage(uint32_t, uint32_t, uint32_t) override { return 1; }
  void Notify(int32_t, int32_t, int32_t, int32_t) override {}
};

TEST(Placement, TheProgramExportsTheChannelToTheRegistry) {
  IRegistryPlacement* placement = ProgramPlacement();
  ASSERT_NE(placement, nullptr) << "GetRegistryPlacement is not exported by the program";
  FakeScene scene;
  placement->SetScene(&scene);
  EXPECT_EQ(TheGlobal().Scene(), &scene);
  EXPECT_EQ(placement->GetScene(), &scene);
  // The scene is a local object, so it has to be withdrawn before the test returns, or the global
  // registry would keep a dangling pointer.
  placement->SetScene(nullptr);
  EXPECT_EQ(TheGlobal().Scene(), nullptr);
}

// Realm.dll from the game folder files scene, game state and player through the channel and
// withdraws them when its helper unloads it.
TEST(Placement, TheGameModuleFilesAndWithdrawsItsObjects) {
  const std::string dist = std::string("Z:") + ZO_DIST_DIR;
  std::string folder = dist;
  for (char& c : folder)
    if (c == '/') c = '\\';
  // Puts the folder on this process's library search path, where the helper's load finds
  // Realm.dll. The call with nullptr at the end restores the default search order.
  ASSERT_TRUE(SetDllDirectoryA(folder.c_str()));
  CGlobal& registry = TheGlobal();
  ASSERT_TRUE(g_RealmHelper.Create(static_cast<IGlobal*>(&registry)));
  // These are assertions because the game state and the player are dereferenced below.
  ASSERT_NE(registry.Scene(), nullptr);
  ASSERT_NE(registry.GameState(), nullptr);
  ASSERT_NE(registry.Player(), nullptr);
  EXPECT_EQ(registry.GameState()->GetState(), 0);
  POINT position{-1, -1};
  IPositionReply* reply = registry.Player()->QueryPosition(2, 6, &position);
  ASSERT_NE(reply, nullptr);
  // The reply is released before Close, which unloads Realm.dll and with it the code behind the
  // player that handed it out.
  reply->Release();
  g_RealmHelper.Close();
  // GetModuleHandleA adds no reference, so null here means the library has really left the
  // process.
  EXPECT_EQ(GetModuleHandleA("Realm.dll"), nullptr);
  EXPECT_EQ(registry.Scene(), nullptr);
  EXPECT_EQ(registry.GameState(), nullptr);
  EXPECT_EQ(registry.Player(), nullptr);
  SetDllDirectoryA(nullptr);
}

TEST(ErrorText, KeepsAtMost127Characters) {
  char errorText[kModuleErrorTextSize];
  // The filler makes a missing terminator visible: the 200 characters must come back as 127, with
  // no '#' after them.
  std::memset(errorText, '#', sizeof errorText);
  const std::string longText(200, 'x');
  KeepErrorText(errorText, longText.c_str());
  EXPECT_EQ(std::string(errorText), std::string(127, 'x'));
  // A shorter text must end where it ends, without the rest of the longer one showing behind it.
  KeepErrorText(errorText, "short");
  EXPECT_STREQ(errorText, "short");
}

void RaiseForeign(void*) {
  // Set just before the raise, so the test can tell that the guard hands on the last error of the
  // failing call.
  SetLastError(kFaultDoubleLastError);
  RaiseException(kForeignCppException, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

// volatile keeps the compiler from dropping the write, which has to reach the processor and fault.
void Crash(void*) { *static_cast<volatile int*>(nullptr) = 1; }

// Raises and handles its own structured exception, as OutputDebugStringA does inside.
void HandlesItsOwn(void* calls) {
  OutputDebugStringA("");
  // Reached only if the exception raised inside the call above was handled there and execution
  // went on.
  ++*static_cast<int*>(calls);
}

TEST(FactoryGuard, TurnsAStructuredExceptionIntoAFailure) {
  // On 32-bit Windows fs:[0] holds the head of the thread's chain of exception handlers. A guard
  // that leaves its own record there would leave the chain pointing into a dead stack frame.
  const DWORD chainBefore = __readfsdword(0);
  DWORD lastError = 0;
  EXPECT_FALSE(CallGuarded(RaiseForeign, nullptr, &lastError));
  EXPECT_EQ(lastError, kFaultDoubleLastError);
  EXPECT_EQ(__readfsdword(0), chainBefore);
  // A fault raised by the processor has to take the same way out as one raised by RaiseException.
  EXPECT_FALSE(CallGuarded(Crash, nullptr, &lastError));
  EXPECT_EQ(__readfsdword(0), chainBefore);
  // The program's own exceptions still work afterwards.
  bool caught = false;
  try {
    throw std::string("after");
  } catch (const std::string&) {
    caught = true;
  }
  EXPECT_TRUE(caught);
}

void ThrowsOwnException(void*) { throw std::string("from the body"); }

// Unlike the foreign exception above, one thrown by the program's own code is not turned into
// false: it passes through CallGuarded to the catch here, and the chain must be whole again by
// then.
TEST(FactoryGuard, ChainHeadIsRestoredWhenAnExceptionOfOursLeavesTheBody) {
  const DWORD chainBefore = __readfsdword(0);
  DWORD lastError = 0;
  std::string caught;
  try {
    CallGuarded(ThrowsOwnException, nullptr, &lastError);
  } catch (const std::string& text) {
    caught = text;
  }
  // Read before the repair on the next line, so that the check below judges what the guard left
  // and not what the test restored.
  const DWORD chainAfter = __readfsdword(0);
  __writefsdword(0, chainBefore);  // keeps the later tests alive should the guard leave it
  EXPECT_EQ(caught, "from the body");
  EXPECT_EQ(chainAfter, chainBefore);
}

// A guard that gave up as soon as any exception was raised would return false with calls still 0.
// Both checks together show that the body ran to its end.
TEST(FactoryGuard, LeavesExceptionsTheCalleeHandlesAlone) {
  int calls = 0;
  DWORD lastError = 0;
  EXPECT_TRUE(CallGuarded(HandlesItsOwn, &calls, &lastError));
  EXPECT_EQ(calls, 1);
}

}  // namespace
