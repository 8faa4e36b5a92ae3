/*
 * Turns done of total into a count of progress bars, rounded half to even.
 */
#include "schedule/RunContext.h"

namespace darvona {

void RunContext::showProgressOf(std::int64_t done, std::int64_t total) const {
    if (progress)
        progress(ProgressBars(done, total));
}

int ProgressBars(std::int64_t done, std::int64_t total) {
    if (total <= 0)
        return 0;
    const std::int64_t scaled = RunContext::kFullProgress * done;
    std::int64_t bars = scaled / total;
    // Twice the remainder is weighed against total: 1 of 8 gives 7.5, so 7 rounds to 8.
    const std::int64_t twiceRest = 2 * (scaled % total);
    if (twiceRest > total || (twiceRest == total && bars % 2 != 0))
        ++bars;
    return static_cast<int>(bars);
}

} // namespace darvona
