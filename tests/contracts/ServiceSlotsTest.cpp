// The outside modules' service interfaces the program calls or implements by position: the
// trace service, the crash-dump module with its writer and the program's report handler, the
// login proxy, the resource manager and its script nodes, the packed file system, the event
// server, the chat client, the toolkit's fonts, the timer sink, and the modules the program
// only keeps and releases. None of them has a destructor slot.
#include <windows.h>

#include <gtest/gtest.h>

#include <type_traits>

#include "sdk/FeatureModules.h"
#include "sdk/IGatepassProxy.h"
#include "sdk/IHerald.h"
#include "sdk/ILogbook.h"
#include "sdk/IParley.h"
#include "sdk/IResMgr.h"
#include "sdk/ITTFont.h"
#include "sdk/ITimerSink.h"
#include "sdk/IVault.h"
#include "sdk/IWreck.h"
#include "tests/support/VtableSlot.h"

namespace {

// Pins the service interfaces shared with outside modules to their vtable positions, and checks
// that none has a virtual destructor. Such a destructor would take slots of its own and shift
// whatever is declared after it. Interfaces with several operations get a line for each slot,
// while those with nothing but Release share one typed test that runs once per listed type. The
// place of Release differs between interfaces, so it has to be checked for each one.
TEST(TraceServiceSlots, WriteThirdAndReleaseLast) {
  EXPECT_SLOT(ILogbook, 0, SetLevel);
  EXPECT_SLOT(ILogbook, 1, GetLevel);
  EXPECT_SLOT(ILogbook, 2, Write);
  EXPECT_SLOT(ILogbook, 3, Flush);
  EXPECT_SLOT(ILogbook, 4, Release);
  EXPECT_FALSE(std::has_virtual_destructor<ILogbook>::value);
}

// The calls here run both ways: the program implements the report handler and the module calls it
// by position, so a reordered handler breaks even though the program itself still compiles.
TEST(CrashModuleSlots, WriterHandlerAndModuleInTheirFixedSlots) {
  EXPECT_SLOT(IDumpWriter, 0, GetVersion);
  EXPECT_SLOT(IDumpWriter, 1, SetLogFileName);
  EXPECT_SLOT(IDumpWriter, 2, SetDumpFileName);
  EXPECT_SLOT(IDumpWriter, 3, QueryValue);
  EXPECT_SLOT(IDumpWriter, 4, QueryText);
  EXPECT_SLOT(IDumpWriter, 5, AddText);
  EXPECT_SLOT(IDumpWriter, 6, QueryRecord);
  EXPECT_SLOT(ICrashReportHandler, 0, SetupFiles);
  EXPECT_SLOT(ICrashReportHandler, 1, AddInfo);
  EXPECT_SLOT(ICrashReportHandler, 2, LaunchMishap);
  EXPECT_SLOT(IWreckDump, 0, AttachCrashHandler);
  EXPECT_SLOT(IWreckDump, 1, DetachCrashHandler);
  EXPECT_FALSE(std::has_virtual_destructor<IDumpWriter>::value);
  EXPECT_FALSE(std::has_virtual_destructor<ICrashReportHandler>::value);
  EXPECT_FALSE(std::has_virtual_destructor<IWreckDump>::value);
}

// Release sits in the middle at 2, with IsReady, GetValue and GetBuffer after it; moving it to the
// end would shift those three down by one.
TEST(LoginProxySlots, SixOperationsInTheirFixedSlots) {
  EXPECT_SLOT(IGatepassProxy, 0, GetVersion);
  EXPECT_SLOT(IGatepassProxy, 1, Initialize);
  EXPECT_SLOT(IGatepassProxy, 2, Release);
  EXPECT_SLOT(IGatepassProxy, 3, IsReady);
  EXPECT_SLOT(IGatepassProxy, 4, GetValue);
  EXPECT_SLOT(IGatepassProxy, 5, GetBuffer);
  EXPECT_FALSE(std::has_virtual_destructor<IGatepassProxy>::value);
}

// The manager and the script node each have a Release of their own, at 1 and at 6, so the two
// cannot be called through one common base layout.
TEST(ResourceManagerSlots, ManagerAndScriptNodeInTheirFixedSlots) {
  EXPECT_SLOT(IResMgr, 0, LoadScript);
  EXPECT_SLOT(IResMgr, 1, Release);
  EXPECT_SLOT(ResScriptNode, 0, GetName);
  EXPECT_SLOT(ResScriptNode, 1, Count);
  EXPECT_SLOT(ResScriptNode, 2, Item);
  EXPECT_SLOT(ResScriptNode, 3, GetText);
  EXPECT_SLOT(ResScriptNode, 4, GetInt);
  EXPECT_SLOT(ResScriptNode, 5, GetInts);
  EXPECT_SLOT(ResScriptNode, 6, Release);
  EXPECT_FALSE(std::has_virtual_destructor<IResMgr>::value);
  EXPECT_FALSE(std::has_virtual_destructor<ResScriptNode>::value);
}

// The file system and the file object are numbered separately: slot 1 is Release on IVault but
// GetData on IVaultFile.
TEST(FileSystemSlots, OpenFileBeforeReleaseAndTheFileObject) {
  EXPECT_SLOT(IVault, 0, OpenFile);
  EXPECT_SLOT(IVault, 1, Release);
  EXPECT_SLOT(IVaultFile, 0, GetSize);
  EXPECT_SLOT(IVaultFile, 1, GetData);
  EXPECT_SLOT(IVaultFile, 2, Release);
  EXPECT_FALSE(std::has_virtual_destructor<IVault>::value);
  EXPECT_FALSE(std::has_virtual_destructor<IVaultFile>::value);
}

// Release comes first here, unlike in the trace service, where it is last. The listener has a
// single slot, through which events come back.
TEST(EventServerSlots, ServerAndListenerInTheirFixedSlots) {
  EXPECT_SLOT(IHerald, 0, Release);
  EXPECT_SLOT(IHerald, 1, Subscribe);
  EXPECT_SLOT(IHerald, 2, Fire);
  EXPECT_SLOT(IEventListener, 0, OnEvent);
  EXPECT_FALSE(std::has_virtual_destructor<IHerald>::value);
  EXPECT_FALSE(std::has_virtual_destructor<IEventListener>::value);
}

// ITTFont and ITimerSink have no Release among their pinned slots, and no virtual destructor
// either, so deleting an object through a pointer to one of these interfaces would be undefined
// behaviour.
TEST(ChatFontAndTimerSlots, InTheirFixedSlots) {
  EXPECT_SLOT(IParley, 0, Release);
  EXPECT_SLOT(IParley, 1, Draw);
  EXPECT_SLOT(IParley, 2, AttachChatMgr);
  EXPECT_SLOT(IParley, 3, ShowNotice);
  EXPECT_SLOT(ITTFont, 0, GetHandle);
  EXPECT_SLOT(ITTFont, 1, GetHeight);
  EXPECT_SLOT(ITTFont, 2, GetFaceName);
  EXPECT_SLOT(ITimerSink, 0, OnTimer);
  EXPECT_FALSE(std::has_virtual_destructor<IParley>::value);
  EXPECT_FALSE(std::has_virtual_destructor<ITTFont>::value);
  EXPECT_FALSE(std::has_virtual_destructor<ITimerSink>::value);
}

// The modules the program only keeps: each ends through its one operation, Release.
template <class Module>
class KeptModuleSlots : public ::testing::Test {};
using KeptModules =
    ::testing::Types<ITechne, IWaresFactory, IRecharge, ISonance, IDuel, IAfflict, IVisuals,
                     IPotion, ICraft, IWordguard, IKinship, IKinshipSecond, IKinshipThird,
                     IParty, IContact, ISatchel, IBarter, IGuild, ILedger>;
// Registers the fixture for every type in the list and must stand before the TYPED_TEST that uses
// it. A module interface added to KeptModules gets the checks below without further code.
TYPED_TEST_SUITE(KeptModuleSlots, KeptModules);

// TypeParam is the interface under test in the current run, so a failure is reported for that type
// alone.
TYPED_TEST(KeptModuleSlots, ReleaseIsTheOnlySlot) {
  // The parentheses around SlotOf keep a function-like macro of that name from expanding and
  // switch off argument-dependent lookup.
  EXPECT_EQ((SlotOf)(&TypeParam::Release), 0);
  EXPECT_FALSE(std::has_virtual_destructor<TypeParam>::value);
  // A data member, or a second base with virtual functions, would make the object larger than one
  // pointer.
  EXPECT_EQ(sizeof(TypeParam), sizeof(void*));  // the vtable pointer alone
}

}  // namespace
