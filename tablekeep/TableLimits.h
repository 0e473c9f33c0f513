// Fixed limits of the flat table formats.
#pragma once

#include <cstdint>

namespace tablekeep {

constexpr int32_t kMaxCells = 1024;       // cells a line can yield
constexpr int32_t kLineBufferSize = 8192;  // line buffer of both readers

}  // namespace tablekeep
