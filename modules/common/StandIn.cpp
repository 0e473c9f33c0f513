/*
 * Turns a registry pointer into one number for log lines.
 */
#include "modules/common/StandIn.h"

#include "sdk/IGlobal.h"

namespace standin {

int32_t RegistryMark(IGlobal* registry) {
  return registry != nullptr ? registry->GetUserValue() : -1;
}

}  // namespace standin
