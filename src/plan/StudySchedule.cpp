/*
 * Counts study days a week as the set bits of the weekday mask.
 */
#include "plan/StudySchedule.h"

#include <bit>

namespace darvona {

int StudySchedule::studyDaysPerWeek() const {
    return std::popcount(weekdays);
}

} // namespace darvona
