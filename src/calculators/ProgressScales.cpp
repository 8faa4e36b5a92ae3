/*
 * Sums the Kitzur's seifim over its simanim, from 1 to the siman count, once on the first call.
 */
#include "calculators/ProgressScales.h"

#include "tables/HalachaTables.h"

namespace darvona::progress {

namespace {

template <typename Count> std::int64_t Sum(int count, Count countOf) {
    std::int64_t sum = 0;
    for (int i = 1; i <= count; ++i)
        sum += countOf(i);
    return sum;
}

} // namespace

std::int64_t KitzurSeifim() {
    static const std::int64_t total = Sum(KitzurSimanCount(), darvona::KitzurSeifim);
    return total;
}

} // namespace darvona::progress
