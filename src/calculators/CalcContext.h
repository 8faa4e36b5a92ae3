#pragma once

#include "plan/PlanSettings.h"
#include "schedule/DayRange.h"
#include "schedule/LineStore.h"
#include "schedule/RunContext.h"

namespace darvona {

// What every calculator reads and writes besides its entry's values: the line store it hands
// its lines to, the run's stop and progress, the plan's settings and the days whose lines are
// wanted (a walk still starts at its entry's start, and ends once past the last of them).
struct CalcContext {
    LineStore& LstAll;
    const RunContext& run;
    PlanSettings plan = {};
    DayRange days = {};
    // Set by a walk that had study days past 31/12/9999, which no schedule holds.
    bool reachedLastDay = false;
};

} // namespace darvona
