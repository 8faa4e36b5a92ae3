/*
 * Finds a held day by its number in constant time. This relies on the days being consecutive, so
 * the index is simply the distance from the first day held. For example, with days starting at
 * 500, day 503 is days[3].
 */
#include "print/PrintSchedule.h"

#include <utility>

namespace darvona::print {

const PrintDay* PrintSchedule::day(std::int32_t dayNumber) const {
    if (days.empty() || dayNumber < days.front().dayNumber || dayNumber > days.back().dayNumber)
        return nullptr;
    return &days[static_cast<std::size_t>(dayNumber - days.front().dayNumber)];
}

PrintDay* PrintSchedule::day(std::int32_t dayNumber) {
    // Reuses the const lookup and removes const from its result. This is valid here because the
    // schedule itself is not const.
    return const_cast<PrintDay*>(std::as_const(*this).day(dayNumber));
}

} // namespace darvona::print
