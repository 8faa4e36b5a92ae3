#pragma once

#include "plan/StudyList.h"
#include "plan/TypedEntry.h"
#include "tables/WorldCycles.h"

#include <cstdint>
#include <vector>

namespace darvona {

// How a learner joins a world cycle: from which day, at what time, for how long, and on which
// weekdays to review.
struct JoinRequest {
    static constexpr int kDefaultStartMinutes = 7 * 60;
    static constexpr int kDefaultDurationMinutes = 30;

    const WorldCycle* cycle = nullptr;
    std::int32_t from = 0; // a day number: study begins on the cycle's first study day from it
    int startMinutes = kDefaultStartMinutes;
    int durationMinutes = kDefaultDurationMinutes;
    std::uint8_t reviewDays = 0; // as StudySchedule's; the cycle's own study days are left out
};

// The entries that study with the cycle from its first study day on or after `from` to the
// cycle's end: one for the part of the cycle that day lies in (the Nevi'im of Nach Yomi, say),
// starting at the unit the cycle studies that day, and one for each later part, starting on the
// cycle's first day in it. A cycle never pauses, so no entry keeps festival days free.
std::vector<TypedEntry> JoinCycle(const JoinRequest& request);

// Appends JoinCycle's entries to the plan, each later part following the part before it, so that
// re-planning one part moves the parts after it. Returns the row of the first.
int AppendJoined(StudyList& list, const std::vector<TypedEntry>& entries);

// The first day the entries study and the last, as day numbers.
struct JoinedDays {
    std::int32_t first = 0;
    std::int32_t last = 0;
};
JoinedDays JoinedSpan(const JoinRequest& request);

} // namespace darvona
