/*
 * Replaces the global new and delete of the program it is linked into, so that each plain
 * allocation passes through allocate and release. Both keep three shared atomic counters, which
 * currentAllocations reads one by one.
 */
#include "bench/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace fenra::bench {

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* allocate(std::size_t size) {
    // malloc(0) may return null, which the next test would take for a failure.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    allocations.fetch_add(1, std::memory_order_relaxed);
    // Counts the block's usable size, not the requested one, since release can learn only the
    // former from the pointer.
    const std::size_t live =
        liveBytes.fetch_add(::malloc_usable_size(memory), std::memory_order_relaxed) +
        ::malloc_usable_size(memory);
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this value is stored or another
    // thread's is at least as high.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return memory;
}

void release(void* memory) noexcept {
    if (memory != nullptr) {
        // The size has to be read before free gives the block back.
        liveBytes.fetch_sub(::malloc_usable_size(memory), std::memory_order_relaxed);
        std::free(memory);
    }
}

} // namespace

AllocationCount currentAllocations() {
    return {allocations.load(), liveBytes.load(), peakBytes.load()};
}

void resetAllocationPeak() {
    peakBytes.store(liveBytes.load());
}

} // namespace fenra::bench

void* operator new(std::size_t size) {
    return fenra::bench::allocate(size);
}
void* operator new[](std::size_t size) {
    return fenra::bench::allocate(size);
}
void operator delete(void* memory) noexcept {
    fenra::bench::release(memory);
}
void operator delete[](void* memory) noexcept {
    fenra::bench::release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    fenra::bench::release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    fenra::bench::release(memory);
}
