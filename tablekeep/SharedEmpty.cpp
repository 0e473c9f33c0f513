#include "tablekeep/SharedEmpty.h"

namespace tablekeep {

namespace {
TableValue g_emptyValue = {};  // static data: no code runs at load
}

TableValue* SharedEmptyValue() { return &g_emptyValue; }

}  // namespace tablekeep
