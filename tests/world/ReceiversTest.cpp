// The five receivers of the server's world messages, fed byte-exact bodies.
#include <gtest/gtest.h>

#include <memory>

#include "tests/world/WorldDoubles.h"
#include "world/ThingRegistry.h"
#include "world/receivers/ChangeMapDataReceiver.h"
#include "world/receivers/ContextDataReceivers.h"
#include "world/receivers/CountFeeDataReceiver.h"
#include "world/receivers/MainActionDataReceiver.h"

namespace {

using worldtest::Body;
using worldtest::FakeFactory;
using worldtest::FakeServices;
using worldtest::FakeThing;

// Five receivers share one set of fake services over a real registry. Members are built in the
// order declared, so the registry must stay ahead of the factory and the services, and these ahead
// of the receivers. Each test gets a fresh fixture, so counts and logs start empty.
class Receivers : public ::testing::Test {
 protected:
  CThingRegistry registry;
  FakeFactory factory{&registry};
  FakeServices services{&registry, &factory};
  CMainActionDataReceiver mainAction{services};
  CPrivateContextDataReceiver privateContext{services};
  CPublicContextDataReceiver publicContext{services};
  CChangeMapDataReceiver changeMap{services};
  CCountFeeDataReceiver countFee{services};

  std::vector<std::string> Lines() const { return services.log.Lines(); }
  // Puts a thing into the registry without going through the factory and returns it, so that the
  // test can read the calls it receives.
  FakeThing* File(uint64_t uid) {
    auto* thing = new FakeThing(uid, &registry);
    registry.Add(thing);
    return thing;
  }
};


TEST_F(Receivers, EveryReceiverRefusesNullAndShortBodiesWithItsOwnLine) {
  struct Case {
    IDataReceiver* receiver;
    // The shortest body accepted; the test sends one byte less. For a main action it is 8 bytes of
    // uid and 2 of action code, 10 in all.
    uint32_t minimum;
    const char* line;
  };
  const Case cases[] = {
      {&mainAction, 10, "Error : CMainActionDataReceiver::OnReceived() : buffer size error!"},
      {&privateContext, 12,
       "Error : CPrivateContextDataReceiver::OnReceived() : buffer size error!"},
      {&publicContext, 12, "Error : CPublicContextDataReceiver::OnReceived() : buffer size error!"},
      {&changeMap, 16, "Error : CChangeMapDataReceiver::OnReceived() : buffer size error!"},
      {&countFee, 140, "Error : CCountFeeDataReceiver::OnReceived() : buffer size error!"},
  };
  // Longer than the largest minimum, 140, so every length passed with this buffer stays inside it.
  const std::vector<uint8_t> zeros(200, 0);
  for (const Case& c : cases) {
    services.log.Clear();
    // The length of 200 would be enough for each receiver, so only the null pointer can cause this
    // refusal.
    EXPECT_EQ(c.receiver->OnReceived(nullptr, 200), 0) << c.line;
    EXPECT_EQ(c.receiver->OnReceived(zeros.data(), c.minimum - 1), 0) << c.line;
    EXPECT_EQ(c.receiver->OnReceived(zeros.data(), 0), 0) << c.line;
    // One line for each of the three refusals, under the receiver's own name. The log is cleared
    // for each case, so lines from the one before cannot count.
    ASSERT_EQ(Lines(), std::vector<std::string>(3, c.line));
    EXPECT_EQ(services.log.Writes()[0].colour, 0x7B0092u);
  }
  EXPECT_EQ(registry.Count(), 0u);
  EXPECT_TRUE(factory.creations.empty());
  EXPECT_TRUE(services.loads.empty());
  EXPECT_TRUE(services.notices.empty());
}

TEST_F(Receivers, MainActionReachesTheThingWithItsCodeAndPayload) {
  FakeThing* thing = File(0x0000000300000004ull);
  Body exact;
  // Uid takes the low half first: (4, 3) is the key 0x0000000300000004 filed above. The body ends
  // right after the action code, so the payload must be empty.
  exact.Uid(4, 3).U16(0x8001);
  ASSERT_EQ(exact.Size(), 10u);
  EXPECT_EQ(mainAction.OnReceived(exact.Data(), exact.Size()), 1);
  Body payload;
  // Here the body is 13 bytes, and the three after the first ten are what the thing must receive.
  payload.Uid(4, 3).U16(7).Text("abc");
  EXPECT_EQ(mainAction.OnReceived(payload.Data(), payload.Size()), 1);
  ASSERT_EQ(thing->calls.size(), 2u);
  EXPECT_EQ(thing->calls[0].operation, "action");
  EXPECT_EQ(thing->calls[0].action, 0x8001u);  // unsigned, not sign-extended
  EXPECT_TRUE(thing->calls[0].data.empty());
  EXPECT_EQ(thing->calls[1].action, 7u);
  EXPECT_EQ(thing->calls[1].data, (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(Receivers, MainActionForAnUnknownUidPrintsTheLowHalfFirst) {
  File(0x0000000100000003ull);  // same halves swapped around: must not be found
  Body body;
  // Low half 2 and high half 1 make the key 0x0000000100000002, while the message is expected to
  // print 0000000200000001.
  body.Uid(2, 1).U16(300);
  EXPECT_EQ(mainAction.OnReceived(body.Data(), body.Size()), 0);
  ASSERT_EQ(Lines(), std::vector<std::string>{
                         "Error : CMainActionDataReceiver::OnReceived() : "
                         "ROOTTHING_SC_MAIN_ACTION, can not find uid = 0000000200000001, MSG=300"});
  EXPECT_EQ(services.log.Writes()[0].colour, 0x7B0092u);
}

TEST_F(Receivers, TwelveByteContextsReachTheFactoryOrTheThingWithEmptyData) {
  Body body;
  // 8 bytes of uid, 2 of class id and 2 more make exactly the minimum of 12, so no data is left
  // over. No expectation here depends on the final 0xFFFF.
  body.Uid(10, 20).U16(3).U16(0xFFFF);
  ASSERT_EQ(body.Size(), 12u);
  EXPECT_EQ(privateContext.OnReceived(body.Data(), body.Size()), 1);
  ASSERT_EQ(factory.creations.size(), 1u);
  EXPECT_TRUE(factory.creations[0].data.empty());
  FakeThing* thing = factory.made[0];
  // The private context has already made and filed the thing, so the same body now finds it and is
  // applied to it as a public context.
  EXPECT_EQ(publicContext.OnReceived(body.Data(), body.Size()), 1);
  ASSERT_EQ(thing->calls.size(), 1u);
  EXPECT_EQ(thing->calls[0].operation, "public");
  EXPECT_TRUE(thing->calls[0].data.empty());
}

// The first body's data goes to the factory and is not applied a second time; the thing's only
// call is the one from the second body.
TEST_F(Receivers, TwoPrivateContextsForANewUidCreateThenApply) {
  Body first;
  first.Uid(0x11223344, 0x55667788).U16(0x9002).U16(0).Text("one");
  Body second;
  second.Uid(0x11223344, 0x55667788).U16(0x9002).U16(0).Text("second");
  EXPECT_EQ(privateContext.OnReceived(first.Data(), first.Size()), 1);
  EXPECT_EQ(privateContext.OnReceived(second.Data(), second.Size()), 1);
  ASSERT_EQ(factory.creations.size(), 1u);
  const worldtest::Creation& made = factory.creations[0];
  EXPECT_EQ(made.kind, "private");
  // A class id above 0x7FFF must arrive without sign extension, as 0x9002 and not 0xFFFF9002.
  EXPECT_EQ(made.classId, 0x9002u);
  EXPECT_EQ(made.uidLow, 0x11223344u);
  EXPECT_EQ(made.uidHigh, 0x55667788u);
  EXPECT_EQ(made.data, (std::vector<uint8_t>{'o', 'n', 'e'}));
  // The registry's key has the high half on top: 0x55667788 followed by 0x11223344.
  IThing* filed = registry.Find(0x5566778811223344ull);
  ASSERT_EQ(filed, factory.made[0]);
  ASSERT_EQ(factory.made[0]->calls.size(), 1u);
  EXPECT_EQ(factory.made[0]->calls[0].operation, "private");
  EXPECT_EQ(factory.made[0]->calls[0].data, (std::vector<uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));
}

TEST_F(Receivers, PublicContextForANewUidUsesCreatePublic) {
  Body body;
  body.Uid(5, 6).U16(2).U16(0).Text("x");
  EXPECT_EQ(publicContext.OnReceived(body.Data(), body.Size()), 1);
  ASSERT_EQ(factory.creations.size(), 1u);
  EXPECT_EQ(factory.creations[0].kind, "public");
  EXPECT_EQ(registry.Find(0x0000000600000005ull), factory.made[0]);
}

// The refused creation files nothing, so the second receiver does not find the uid either, tries
// for itself and reports under its own name. The class id is printed in decimal.
TEST_F(Receivers, AContextWhoseThingCannotBeMadeIsReportedPerReceiver) {
  factory.refuse = true;
  Body body;
  body.Uid(2, 1).U16(77).U16(0);
  EXPECT_EQ(privateContext.OnReceived(body.Data(), body.Size()), 0);
  EXPECT_EQ(publicContext.OnReceived(body.Data(), body.Size()), 0);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{
                "Error : CPrivateContextDataReceiver::OnReceived() : can not create uid = "
                "0000000200000001, ThingClassID = 77",
                "Error : CPublicContextDataReceiver::OnReceived() : can not create uid = "
                "0000000200000001, ThingClassID = 77"}));
  EXPECT_EQ(registry.Count(), 0u);
}

// The bodies have their full 12 and 10 bytes, so the size check is passed and the refusal comes
// from what the services lack. It returns 0 without a log line, unlike an unknown uid or a failed
// creation.
TEST(ReceiversWithoutWorld, NoRegistryOrNoFactoryRefusesWithoutALine) {
  CThingRegistry registry;
  FakeServices noRegistry(nullptr, nullptr);
  // The registry is there but empty, so a context for uid 1 needs a factory, and there is none.
  FakeServices noFactory(&registry, nullptr);
  Body context;
  context.Uid(1, 0).U16(1).U16(0);
  Body action;
  action.Uid(1, 0).U16(1);
  EXPECT_EQ(CPrivateContextDataReceiver(noRegistry).OnReceived(context.Data(), context.Size()), 0);
  EXPECT_EQ(CMainActionDataReceiver(noRegistry).OnReceived(action.Data(), action.Size()), 0);
  EXPECT_EQ(CPublicContextDataReceiver(noFactory).OnReceived(context.Data(), context.Size()), 0);
  EXPECT_TRUE(noRegistry.log.Writes().empty());
  EXPECT_TRUE(noFactory.log.Writes().empty());
}

// A kind other than 1 counts as handled, not as an error: the result is 1, with no load and no
// line. The values tried lie on both sides of 1 and include the largest.
TEST_F(Receivers, ChangeMapKindsOtherThanOneReturnOneAndLoadNothing) {
  for (uint32_t kind : {0u, 2u, 0xFFFFFFFFu}) {
    Body body;
    body.U32(kind).I32(1).I32(100).I32(50);
    EXPECT_EQ(changeMap.OnReceived(body.Data(), body.Size()), 1) << kind;
  }
  EXPECT_TRUE(services.loads.empty());
  EXPECT_TRUE(Lines().empty());
}

TEST_F(Receivers, ChangeMapLoadsTheMapAndTracesTheTime) {
  services.loadMs = 37;
  Body body;
  // The negative id and y show that the fields are handed on as signed numbers. Four fields of 4
  // bytes make the minimum of 16.
  body.U32(1).I32(-3).I32(1000).I32(-200);
  EXPECT_EQ(changeMap.OnReceived(body.Data(), body.Size()), 1);
  ASSERT_EQ(services.loads.size(), 1u);
  EXPECT_EQ(services.loads[0].mapId, -3);
  EXPECT_EQ(services.loads[0].x, 1000);
  EXPECT_EQ(services.loads[0].y, -200);
  ASSERT_EQ(Lines(), std::vector<std::string>{"载入地图耗时 37"});
  EXPECT_NE(services.log.Writes()[0].colour, 0x7B0092u);  // plain LogMessage
  EXPECT_TRUE(services.warnings.empty());
}

// The load's failure becomes the receiver's result. The user sees it in the box with id and
// position, and the line with the loading time is not written.
TEST_F(Receivers, AFailedChangeMapShowsTheWarningBox) {
  services.loadResult = 0;
  Body body;
  body.U32(1).I32(99).I32(12).I32(34);
  EXPECT_EQ(changeMap.OnReceived(body.Data(), body.Size()), 0);
  ASSERT_EQ(services.warnings.size(), 1u);
  EXPECT_EQ(services.warnings[0].first,
            "地图载入失败:MapID = 99, x = 12, y = 34");
  EXPECT_EQ(services.warnings[0].second, "载入地图失败");
  EXPECT_TRUE(Lines().empty());
}

TEST_F(Receivers, AFailedChangeMapTextStaysWithinItsHundredBytes) {
  services.loadResult = 0;
  Body body;
  // INT32_MIN prints as 11 characters, the longest an int32_t can be. From MapID on, the text
  // takes 8 + 11 + 6 + 11 + 6 + 11 = 53 bytes, which together with the prefix stays below 100.
  body.U32(1).I32(INT32_MIN).I32(INT32_MIN).I32(INT32_MIN);
  EXPECT_EQ(changeMap.OnReceived(body.Data(), body.Size()), 0);
  ASSERT_EQ(services.warnings.size(), 1u);
  EXPECT_EQ(services.warnings[0].first,
            "地图载入失败:MapID = -2147483648, x = "
            "-2147483648, y = -2147483648");
}

TEST_F(Receivers, CountFeeShowsTheTextFromByteTwelveInTheNoticeColour) {
  Body body;
  // 12 + 14 + 1 + 113 = 140 bytes. An X in the notice would mean the text was read from too early,
  // a Y that it ran on past the NUL.
  body.Fill(12, 'X').Text("play time left").Fill(1, 0).Fill(128 - 15, 'Y');
  ASSERT_EQ(body.Size(), 140u);
  EXPECT_EQ(countFee.OnReceived(body.Data(), body.Size()), 1);
  ASSERT_EQ(services.notices, std::vector<std::string>{"play time left"});
  EXPECT_EQ(services.noticeColours[0], 0xFFD02Du);
}

TEST_F(Receivers, ACountFeeTextWithoutItsNulEndsWithTheField) {
  // The heap block is exactly the body: reading past byte 139 is caught by the sanitizers.
  std::unique_ptr<uint8_t[]> body(new uint8_t[140]);
  std::fill(body.get(), body.get() + 12, 0);
  // The field is filled to its last byte, so only its length can end the text: 140 - 12 = 128
  // characters, all of which must appear in the notice.
  std::fill(body.get() + 12, body.get() + 140, 'Z');
  EXPECT_EQ(countFee.OnReceived(body.get(), 140), 1);
  ASSERT_EQ(services.notices.size(), 1u);
  EXPECT_EQ(services.notices[0], std::string(128, 'Z'));
}

}  // namespace
