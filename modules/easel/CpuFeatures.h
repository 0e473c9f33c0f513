// What the processor offers beyond the build's target, asked once.
#pragma once

namespace easel {

// Whether the processor runs SSE2 code: the build's target does not assume it, while every
// processor the game meets in practice has it. The pixel rows and the presenter use it.
inline bool HasSse2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") != 0;
  }();
  return has;
}

}  // namespace easel
