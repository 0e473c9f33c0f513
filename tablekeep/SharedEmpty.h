// The one all-zero TableValue that every missed lookup answers. Never written by the library.
#pragma once

#include "sdk/TableValue.h"

namespace tablekeep {

TableValue* SharedEmptyValue();

}  // namespace tablekeep
