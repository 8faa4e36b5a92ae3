#include "cli/LargePageHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace darvona::cli {
namespace {

// The heap grows by at least this much at a time, in whole large pages (of 2 MiB on x86-64), and
// the schedule of a whole library fits in its first step.
constexpr int kHeapStep = 8 * 1024 * 1024;
// Blocks up to this size come from the heap too, rather than from mappings of their own, which
// would be made of small pages again; and freed memory up to it stays in the heap for reuse.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;

} // namespace

void UseLargePagesForHeap() {
    if (mallopt(M_TOP_PAD, kHeapStep) == 0 || mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) == 0 ||
        mallopt(M_TRIM_THRESHOLD, kOwnMappingFrom) == 0)
        return;
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block larger than what is left at the heap's top makes the heap take its first step now;
    // freed, it stays in the heap. (Held in a volatile, or the compiler drops the pair.)
    void* volatile step = std::malloc(kHeapStep);
    std::free(step);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t from = (before + pageSize - 1) / pageSize * pageSize;
    if (after > from)
        madvise(reinterpret_cast<void*>(from), after - from, MADV_HUGEPAGE);
}

} // namespace darvona::cli
