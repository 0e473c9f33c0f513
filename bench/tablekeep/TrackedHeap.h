// Heap accounting for the benchmark: malloc and friends are wrapped (glibc) so that the peak
// bytes in use during one load can be reported.
#pragma once

#include <cstddef>

namespace bench {

// Starts counting the heap bytes allocated from now on.
void StartHeapCount();
// Stops counting; the most bytes that were in use at once since StartHeapCount.
size_t StopHeapCount();

}  // namespace bench
