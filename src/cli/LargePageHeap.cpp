#include "cli/LargePageHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace darvona::cli {
namespace {

// The heap grows by at least this much at a time, so that it holds whole large pages, and the
// schedule of a whole library fits in its first step.
constexpr int kHeapStep = 8 * 1024 * 1024;
// Blocks up to this size come from the heap too, rather than from mappings of their own, which
// would be made of small pages again; and freed memory up to it stays in the heap for reuse.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
// The size of a large page on x86-64; the system uses one only where it fits whole, from an
// address that is a multiple of its size.
constexpr std::uintptr_t kLargePage = 2 * 1024 * 1024;

// The block below the first large-page boundary, held here so that no leak checker counts it.
void* volatile blockBelowBoundary = nullptr;

std::uintptr_t RoundUp(std::uintptr_t address, std::uintptr_t to) {
    return (address + to - 1) / to * to;
}

std::uintptr_t HeapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

} // namespace

void UseLargePagesForHeap() {
    if (mallopt(M_TOP_PAD, kHeapStep) == 0 || mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) == 0 ||
        mallopt(M_TRIM_THRESHOLD, kOwnMappingFrom) == 0)
        return;
    const std::uintptr_t before = HeapEnd();
    // A block larger than what is left at the heap's top makes the heap take its first step now;
    // freed, it stays in the heap, where the next blocks are cut from its place. (Held in a
    // volatile, or the compiler drops the pair.)
    void* volatile step = std::malloc(kHeapStep);
    const auto next = reinterpret_cast<std::uintptr_t>(step);
    std::free(step);
    const std::uintptr_t after = HeapEnd();
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = RoundUp(before, pageSize);
    if (step == nullptr || after <= from ||
        madvise(reinterpret_cast<void*>(from), after - from, MADV_HUGEPAGE) != 0)
        return;
    // Below the first large-page boundary the heap is made of small pages: a block that is never
    // touched, and never freed, takes that stretch, so that the blocks of the run start at the
    // boundary. It costs addresses only, no memory.
    const std::uintptr_t gap = RoundUp(next, kLargePage) - next;
    if (gap > 0)
        blockBelowBoundary = std::malloc(gap);
}

} // namespace darvona::cli
