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

#define ZO_SLOT(type, index, name) EXPECT_EQ((SlotOf)(&type::name), index) << #type "::" #name

TEST(ClientWorldSlots, FourFixedOperationsThenTheMapView) {
  ZO_SLOT(IClientWorld, 0, ClearThings);
  ZO_SLOT(IClientWorld, 1, Reserved);
  ZO_SLOT(IClientWorld, 2, GetThingRegistry);
  ZO_SLOT(IClientWorld, 3, GetCurrentMapId);
  ZO_SLOT(IClientWorld, 4, GetMapView);
  EXPECT_FALSE(std::has_virtual_destructor<IClientWorld>::value);
}

// Six operations; the deleting destructor follows them.
TEST(ThingRegistrySlots, SixOperationsBeforeTheDestructor) {
  ZO_SLOT(IThingRegistry, 0, ReleaseAll);
  ZO_SLOT(IThingRegistry, 1, Find);
  ZO_SLOT(IThingRegistry, 2, Add);
  ZO_SLOT(IThingRegistry, 3, Remove);
  ZO_SLOT(IThingRegistry, 4, RemoveByUid);
  ZO_SLOT(IThingRegistry, 5, ListAll);
  EXPECT_TRUE(std::has_virtual_destructor<IThingRegistry>::value);
}

TEST(ThingSlots, ReleaseFirstThenTheReceiversAndTablesOperations) {
  ZO_SLOT(IThing, 0, Release);
  ZO_SLOT(IThing, 1, GetUid);
  ZO_SLOT(IThing, 2, ApplyPrivateContext);
  ZO_SLOT(IThing, 3, ApplyPublicContext);
  ZO_SLOT(IThing, 4, HandleAction);
  ZO_SLOT(IThing, 5, GetMapId);
  ZO_SLOT(IThing, 6, GetPosition);
  ZO_SLOT(IThing, 7, GetClassId);
  ZO_SLOT(IThing, 8, GetDirection);
  ZO_SLOT(IThing, 9, GetName);
  EXPECT_FALSE(std::has_virtual_destructor<IThing>::value);
}

TEST(ThingFactorySlots, TheTwoMakersThenRelease) {
  ZO_SLOT(IThingFactory, 0, CreatePrivate);
  ZO_SLOT(IThingFactory, 1, CreatePublic);
  ZO_SLOT(IThingFactory, 2, Release);
  EXPECT_FALSE(std::has_virtual_destructor<IThingFactory>::value);
}

TEST(ReceiverAndQuerySlots, InTheirFixedSlots) {
  ZO_SLOT(IDataReceiver, 0, OnReceived);
  EXPECT_FALSE(std::has_virtual_destructor<IDataReceiver>::value);
  ZO_SLOT(ICreaturePropQuery, 0, CreaturePropValue);
  ZO_SLOT(ICreaturePropQuery, 1, FindCreatureProp);
  EXPECT_FALSE(std::has_virtual_destructor<ICreaturePropQuery>::value);
}

TEST(RegistryPlacementSlots, FiveSettersThenThreeGetters) {
  ZO_SLOT(IRegistryPlacement, 0, SetScene);
  ZO_SLOT(IRegistryPlacement, 1, SetGameState);
  ZO_SLOT(IRegistryPlacement, 2, SetPlayer);
  ZO_SLOT(IRegistryPlacement, 3, SetMapView);
  ZO_SLOT(IRegistryPlacement, 4, SetMainCanvas);
  ZO_SLOT(IRegistryPlacement, 5, GetScene);
  ZO_SLOT(IRegistryPlacement, 6, GetGameState);
  ZO_SLOT(IRegistryPlacement, 7, GetPlayer);
  EXPECT_FALSE(std::has_virtual_destructor<IRegistryPlacement>::value);
}

#undef ZO_SLOT

}  // namespace
