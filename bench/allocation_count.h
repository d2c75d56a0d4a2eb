// Counts the heap allocations of the benchmark process and its peak of live bytes.
#pragma once

#include <cstddef>

namespace fenra::bench {

struct AllocationCount {
    std::size_t allocations = 0;
    std::size_t liveBytes = 0;
    std::size_t peakBytes = 0;
};

/// The counts since the process started.
AllocationCount currentAllocations();
/// Makes the peak the current live bytes, so that a later peak belongs to what ran since.
void resetAllocationPeak();

} // namespace fenra::bench
