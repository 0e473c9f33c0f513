#include "entry/RegistryCrashContext.h"

#include "host/Global.h"

namespace {

IGameApp* RegistryGameApp() { return TheGlobal().GameAppInterface(); }
IPlayer* RegistryPlayer() { return TheGlobal().Player(); }

}  // namespace

CrashContextSources RegistryCrashContext() { return {RegistryGameApp, RegistryPlayer}; }
