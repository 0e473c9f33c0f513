// The registry's interface, handed to every module factory, and the launch credentials that
// modules read through it.
#include <gtest/gtest.h>

#include "sdk/IGlobal.h"
#include "sdk/ILaunchInfo.h"
#include "tests/support/VtableSlot.h"

namespace {

// Pins the registry's getters and setters, and the launch credentials' accessors, to the vtable
// positions that separately built modules call. The numbers follow the order of declaration, so
// related names may stand apart, as the three Kinship getters do at 4, 18 and 20. Moving
// GetKinshipSecond up to slot 5 would shift everything from GetContact to GetLaunchInfo by one.
TEST(RegistrySlots, TwentyThreeOperationsInTheirFixedSlots) {
  EXPECT_SLOT(IGlobal, 0, GetRecharge);
  EXPECT_SLOT(IGlobal, 1, GetSonance);
  EXPECT_SLOT(IGlobal, 2, GetParley);
  EXPECT_SLOT(IGlobal, 3, GetInputDriver);
  EXPECT_SLOT(IGlobal, 4, GetKinship);
  EXPECT_SLOT(IGlobal, 5, GetContact);
  EXPECT_SLOT(IGlobal, 6, GetSatchel);
  EXPECT_SLOT(IGlobal, 7, GetDuel);
  EXPECT_SLOT(IGlobal, 8, GetParty);
  EXPECT_SLOT(IGlobal, 9, GetAfflict);
  EXPECT_SLOT(IGlobal, 10, GetVisuals);
  EXPECT_SLOT(IGlobal, 11, GetPotion);
  EXPECT_SLOT(IGlobal, 12, GetCraft);
  EXPECT_SLOT(IGlobal, 13, GetBarter);
  EXPECT_SLOT(IGlobal, 14, GetWordguard);
  EXPECT_SLOT(IGlobal, 15, GetGuild);
  EXPECT_SLOT(IGlobal, 16, EnablePresentation);
  EXPECT_SLOT(IGlobal, 17, GetLaunchInfo);
  EXPECT_SLOT(IGlobal, 18, GetKinshipSecond);
  EXPECT_SLOT(IGlobal, 19, GetLedger);
  EXPECT_SLOT(IGlobal, 20, GetKinshipThird);
  EXPECT_SLOT(IGlobal, 21, GetUserValue);
  EXPECT_SLOT(IGlobal, 22, SetUserValue);
}

// Nine operations; the deleting destructor follows them (two slots under this compiler).
TEST(LaunchInfoSlots, NineOperationsBeforeTheDestructor) {
  EXPECT_SLOT(ILaunchInfo, 0, GetLoginState);
  EXPECT_SLOT(ILaunchInfo, 1, GetAccountNumber);
  EXPECT_SLOT(ILaunchInfo, 2, GetSignatureTime);
  EXPECT_SLOT(ILaunchInfo, 3, GetGameSignature);
  // The two reserved entries hold their places: without them GetCafeData would move from 6 to 4.
  EXPECT_SLOT(ILaunchInfo, 4, GetReservedValue);
  EXPECT_SLOT(ILaunchInfo, 5, GetReservedBlock);
  EXPECT_SLOT(ILaunchInfo, 6, GetCafeData);
  EXPECT_SLOT(ILaunchInfo, 7, GetProxyText);
  // A slot of its own, apart from GetGameSignature at 3; merging the two would move the destructor
  // that follows.
  EXPECT_SLOT(ILaunchInfo, 8, GetGameSignatureAgain);
}

}  // namespace
