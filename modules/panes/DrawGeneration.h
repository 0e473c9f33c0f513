// The toolkit's count of changes to what the desktop draws: every change of a window's look
// (shown, moved, alpha, traits, lines) and of a trait change's depth counts one. Shared by the
// windows and the desktop of the one toolkit.
#pragma once

#include <cstdint>

namespace panes {

// Counts one change of what DrawTo would draw.
void CountDrawChange();
// The number of changes counted so far.
uint32_t DrawGeneration();

}  // namespace panes
