#pragma once

#include "tables/CycleUnits.h"
#include "tables/WorldCycles.h"

#include <cstdint>
#include <optional>

// Where a world cycle stands on a day. Cycle k begins k cycle lengths after the listed start
// (k < 0 before it), so every day, however far from the listed start, lies in one cycle.
namespace darvona {

struct CycleDay {
    int cyclesFromListed = 0;    // 0: the listed cycle; -1 the one before it, 1 the one after
    std::int32_t cycleStart = 0; // day number of that cycle's first day
    // The day's place among the cycle's study days, from 0; none on a day the cycle does not
    // study (a weekday it skips, or the days after its last unit before the next cycle).
    std::optional<int> studyDay;

    // The cycle's public number when the listed start has one, else 0.
    int cycleNumber(const WorldCycle& cycle) const;
};

CycleDay CycleDayOf(const WorldCycle& cycle, std::int32_t dayNumber);

// The day of the cycle's study day `studyDay` (from 0) in the cycle that began on `cycleStart`.
std::int32_t StudyDayDate(const WorldCycle& cycle, std::int32_t cycleStart, int studyDay);

// The first day on or after `dayNumber` on which the cycle studies.
std::int32_t FirstStudyDayFrom(const WorldCycle& cycle, std::int32_t dayNumber);

// The first unit the cycle studies on the day (amount units from there); none on a day it does
// not study.
std::optional<CyclePlace> StudiedOn(const WorldCycle& cycle, std::int32_t dayNumber);

} // namespace darvona
