// The program's map-loading host: the registry and its module helpers.
#pragma once

class IMapLoadHost;

// The one object, with static storage duration.
IMapLoadHost& RegistryMapLoadHost();
