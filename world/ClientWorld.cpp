#include "world/ClientWorld.h"

int CClientWorld::Create() { return 1; }
