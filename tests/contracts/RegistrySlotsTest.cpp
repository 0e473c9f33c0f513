// The registry's interface, handed to every module factory, and the launch credentials that
// modules read through it.
#include <gtest/gtest.h>

#include "sdk/IGlobal.h"
#include "sdk/ILaunchInfo.h"
#include "tests/support/VtableSlot.h"

namespace {

// (SlotOf) without argument-dependent lookup: the result types name incomplete classes.
#define ZO_SLOT(type, index, name) EXPECT_EQ((SlotOf)(&type::name), index) << #name

TEST(RegistrySlots, TwentyThreeOperationsInTheirFixedSlots) {
  ZO_SLOT(IGlobal, 0, GetRecharge);
  ZO_SLOT(IGlobal, 1, GetSonance);
  ZO_SLOT(IGlobal, 2, GetParley);
  ZO_SLOT(IGlobal, 3, GetInputDriver);
  ZO_SLOT(IGlobal, 4, GetKinship);
  ZO_SLOT(IGlobal, 5, GetContact);
  ZO_SLOT(IGlobal, 6, GetSatchel);
  ZO_SLOT(IGlobal, 7, GetDuel);
  ZO_SLOT(IGlobal, 8, GetParty);
  ZO_SLOT(IGlobal, 9, GetAfflict);
  ZO_SLOT(IGlobal, 10, GetVisuals);
  ZO_SLOT(IGlobal, 11, GetPotion);
  ZO_SLOT(IGlobal, 12, GetCraft);
  ZO_SLOT(IGlobal, 13, GetBarter);
  ZO_SLOT(IGlobal, 14, GetWordguard);
  ZO_SLOT(IGlobal, 15, GetGuild);
  ZO_SLOT(IGlobal, 16, EnablePresentation);
  ZO_SLOT(IGlobal, 17, GetLaunchInfo);
  ZO_SLOT(IGlobal, 18, GetKinshipSecond);
  ZO_SLOT(IGlobal, 19, GetLedger);
  ZO_SLOT(IGlobal, 20, GetKinshipThird);
  ZO_SLOT(IGlobal, 21, GetUserValue);
  ZO_SLOT(IGlobal, 22, SetUserValue);
}

// Nine operations; the deleting destructor follows them (two slots under this compiler).
TEST(LaunchInfoSlots, NineOperationsBeforeTheDestructor) {
  ZO_SLOT(ILaunchInfo, 0, GetLoginState);
  ZO_SLOT(ILaunchInfo, 1, GetAccountNumber);
  ZO_SLOT(ILaunchInfo, 2, GetSignatureTime);
  ZO_SLOT(ILaunchInfo, 3, GetGameSignature);
  ZO_SLOT(ILaunchInfo, 4, GetReservedValue);
  ZO_SLOT(ILaunchInfo, 5, GetReservedBlock);
  ZO_SLOT(ILaunchInfo, 6, GetCafeData);
  ZO_SLOT(ILaunchInfo, 7, GetProxyText);
  ZO_SLOT(ILaunchInfo, 8, GetGameSignatureAgain);
}

#undef ZO_SLOT

}  // namespace
