// The program's world services: everything the world and its receivers reach goes through the
// registry (TheGlobal()) and the map-view helper.
#pragma once

class IWorldServices;

// The one object, with static storage duration.
IWorldServices& RegistryWorldServices();
