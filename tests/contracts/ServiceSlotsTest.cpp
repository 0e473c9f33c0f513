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

#define ZO_SLOT(type, index, name) EXPECT_EQ((SlotOf)(&type::name), index) << #type "::" #name

TEST(TraceServiceSlots, WriteThirdAndReleaseLast) {
  ZO_SLOT(ILogbook, 0, SetLevel);
  ZO_SLOT(ILogbook, 1, GetLevel);
  ZO_SLOT(ILogbook, 2, Write);
  ZO_SLOT(ILogbook, 3, Flush);
  ZO_SLOT(ILogbook, 4, Release);
  EXPECT_FALSE(std::has_virtual_destructor<ILogbook>::value);
}

TEST(CrashModuleSlots, WriterHandlerAndModuleInTheirFixedSlots) {
  ZO_SLOT(IDumpWriter, 0, GetVersion);
  ZO_SLOT(IDumpWriter, 1, SetLogFileName);
  ZO_SLOT(IDumpWriter, 2, SetDumpFileName);
  ZO_SLOT(IDumpWriter, 3, QueryValue);
  ZO_SLOT(IDumpWriter, 4, QueryText);
  ZO_SLOT(IDumpWriter, 5, AddText);
  ZO_SLOT(IDumpWriter, 6, QueryRecord);
  ZO_SLOT(ICrashReportHandler, 0, SetupFiles);
  ZO_SLOT(ICrashReportHandler, 1, AddInfo);
  ZO_SLOT(ICrashReportHandler, 2, LaunchMishap);
  ZO_SLOT(IWreckDump, 0, AttachCrashHandler);
  ZO_SLOT(IWreckDump, 1, DetachCrashHandler);
  EXPECT_FALSE(std::has_virtual_destructor<IDumpWriter>::value);
  EXPECT_FALSE(std::has_virtual_destructor<ICrashReportHandler>::value);
  EXPECT_FALSE(std::has_virtual_destructor<IWreckDump>::value);
}

TEST(LoginProxySlots, SixOperationsInTheirFixedSlots) {
  ZO_SLOT(IGatepassProxy, 0, GetVersion);
  ZO_SLOT(IGatepassProxy, 1, Initialize);
  ZO_SLOT(IGatepassProxy, 2, Release);
  ZO_SLOT(IGatepassProxy, 3, IsReady);
  ZO_SLOT(IGatepassProxy, 4, GetValue);
  ZO_SLOT(IGatepassProxy, 5, GetBuffer);
  EXPECT_FALSE(std::has_virtual_destructor<IGatepassProxy>::value);
}

TEST(ResourceManagerSlots, ManagerAndScriptNodeInTheirFixedSlots) {
  ZO_SLOT(IResMgr, 0, LoadScript);
  ZO_SLOT(IResMgr, 1, Release);
  ZO_SLOT(ResScriptNode, 0, GetName);
  ZO_SLOT(ResScriptNode, 1, Count);
  ZO_SLOT(ResScriptNode, 2, Item);
  ZO_SLOT(ResScriptNode, 3, GetText);
  ZO_SLOT(ResScriptNode, 4, GetInt);
  ZO_SLOT(ResScriptNode, 5, GetInts);
  ZO_SLOT(ResScriptNode, 6, Release);
  EXPECT_FALSE(std::has_virtual_destructor<IResMgr>::value);
  EXPECT_FALSE(std::has_virtual_destructor<ResScriptNode>::value);
}

TEST(FileSystemSlots, OpenFileBeforeReleaseAndTheFileObject) {
  ZO_SLOT(IVault, 0, OpenFile);
  ZO_SLOT(IVault, 1, Release);
  ZO_SLOT(IVaultFile, 0, GetSize);
  ZO_SLOT(IVaultFile, 1, GetData);
  ZO_SLOT(IVaultFile, 2, Release);
  EXPECT_FALSE(std::has_virtual_destructor<IVault>::value);
  EXPECT_FALSE(std::has_virtual_destructor<IVaultFile>::value);
}

TEST(EventServerSlots, ServerAndListenerInTheirFixedSlots) {
  ZO_SLOT(IHerald, 0, Release);
  ZO_SLOT(IHerald, 1, Subscribe);
  ZO_SLOT(IHerald, 2, Fire);
  ZO_SLOT(IEventListener, 0, OnEvent);
  EXPECT_FALSE(std::has_virtual_destructor<IHerald>::value);
  EXPECT_FALSE(std::has_virtual_destructor<IEventListener>::value);
}

TEST(ChatFontAndTimerSlots, InTheirFixedSlots) {
  ZO_SLOT(IParley, 0, Release);
  ZO_SLOT(IParley, 1, Draw);
  ZO_SLOT(IParley, 2, AttachChatMgr);
  ZO_SLOT(IParley, 3, ShowNotice);
  ZO_SLOT(ITTFont, 0, GetHandle);
  ZO_SLOT(ITTFont, 1, GetHeight);
  ZO_SLOT(ITTFont, 2, GetFaceName);
  ZO_SLOT(ITimerSink, 0, OnTimer);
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
TYPED_TEST_SUITE(KeptModuleSlots, KeptModules);

TYPED_TEST(KeptModuleSlots, ReleaseIsTheOnlySlot) {
  EXPECT_EQ((SlotOf)(&TypeParam::Release), 0);
  EXPECT_FALSE(std::has_virtual_destructor<TypeParam>::value);
  EXPECT_EQ(sizeof(TypeParam), sizeof(void*));  // the vtable pointer alone
}

#undef ZO_SLOT

}  // namespace
