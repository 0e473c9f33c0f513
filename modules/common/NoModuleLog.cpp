// The shipped stand-ins keep no module log: what they are told is recorded only by their test
// builds (modules/common/ModuleLog.cpp).
#include "modules/common/StandIn.h"

namespace standin {

void Record(const char*, ...) {}

}  // namespace standin
