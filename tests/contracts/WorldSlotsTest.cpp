// The client world's interfaces that cross into the feature modules: the world and its thing
// registry, which modules reach through the program's exports; the things and their factory,
// which the Beings module implements; the receivers the input module calls; the registry's
// placement channel; and the creature property query the tables hand out.
#include <gtest/gtest.h>

#include <type_traits>

#include "sdk/IClientWorld.h"
#include "sdk/ICreaturePropQuery.h"
#include "sdk/IDataReceiver.h"
#include "sdk/IRegistryPlacement.h"
#include "sdk/IThing.h"
#include "sdk/IThingFactory.h"
#include "sdk/IThingRegistry.h"
#include "tests/support/VtableSlot.h"

namespace {

TEST(ClientWorldSlots, FourFixedOperationsThenTheMapView) {
  EXPECT_SLOT(IClientWorld, 0, ClearThings);
  EXPECT_SLOT(IClientWorld, 1, Reserved);
  EXPECT_SLOT(IClientWorld, 2, GetThingRegistry);
  EXPECT_SLOT(IClientWorld, 3, GetCurrentMapId);
  EXPECT_SLOT(IClientWorld, 4, GetMapView);
  EXPECT_FALSE(std::has_virtual_destructor<IClientWorld>::value);
}

// Six operations; the deleting destructor follows them.
TEST(ThingRegistrySlots, SixOperationsBeforeTheDestructor) {
  EXPECT_SLOT(IThingRegistry, 0, ReleaseAll);
  EXPECT_SLOT(IThingRegistry, 1, Find);
  EXPECT_SLOT(IThingRegistry, 2, Add);
  EXPECT_SLOT(IThingRegistry, 3, Remove);
  EXPECT_SLOT(IThingRegistry, 4, RemoveByUid);
  EXPECT_SLOT(IThingRegistry, 5, ListAll);
  EXPECT_TRUE(std::has_virtual_destructor<IThingRegistry>::value);
}

TEST(ThingSlots, ReleaseFirstThenTheReceiversAndTablesOperations) {
  EXPECT_SLOT(IThing, 0, Release);
  EXPECT_SLOT(IThing, 1, GetUid);
  EXPECT_SLOT(IThing, 2, ApplyPrivateContext);
  EXPECT_SLOT(IThing, 3, ApplyPublicContext);
  EXPECT_SLOT(IThing, 4, HandleAction);
  EXPECT_SLOT(IThing, 5, GetMapId);
  EXPECT_SLOT(IThing, 6, GetPosition);
  EXPECT_SLOT(IThing, 7, GetClassId);
  EXPECT_SLOT(IThing, 8, GetDirection);
  EXPECT_SLOT(IThing, 9, GetName);
  EXPECT_FALSE(std::has_virtual_destructor<IThing>::value);
}

TEST(ThingFactorySlots, TheTwoMakersThenRelease) {
  EXPECT_SLOT(IThingFactory, 0, CreatePrivate);
  EXPECT_SLOT(IThingFactory, 1, CreatePublic);
  EXPECT_SLOT(IThingFactory, 2, Release);
  EXPECT_FALSE(std::has_virtual_destructor<IThingFactory>::value);
}

TEST(ReceiverAndQuerySlots, InTheirFixedSlots) {
  EXPECT_SLOT(IDataReceiver, 0, OnReceived);
  EXPECT_FALSE(std::has_virtual_destructor<IDataReceiver>::value);
  EXPECT_SLOT(ICreaturePropQuery, 0, CreaturePropValue);
  EXPECT_SLOT(ICreaturePropQuery, 1, FindCreatureProp);
  EXPECT_FALSE(std::has_virtual_destructor<ICreaturePropQuery>::value);
}

TEST(RegistryPlacementSlots, FiveSettersThenThreeGetters) {
  EXPECT_SLOT(IRegistryPlacement, 0, SetScene);
  EXPECT_SLOT(IRegistryPlacement, 1, SetGameState);
  EXPECT_SLOT(IRegistryPlacement, 2, SetPlayer);
  EXPECT_SLOT(IRegistryPlacement, 3, SetMapView);
  EXPECT_SLOT(IRegistryPlacement, 4, SetMainCanvas);
  EXPECT_SLOT(IRegistryPlacement, 5, GetScene);
  EXPECT_SLOT(IRegistryPlacement, 6, GetGameState);
  EXPECT_SLOT(IRegistryPlacement, 7, GetPlayer);
  EXPECT_FALSE(std::has_virtual_destructor<IRegistryPlacement>::value);
}

}  // namespace
