#pragma once

#include "plan/StudyList.h"
#include "plan/TypedEntry.h"
#include "tables/WorldCycles.h"

#include <cstdint>
#include <vector>

namespace darvona {

// How a learner joins a world cycle: from which day, at what time, for how long, on which
// weekdays to review, and whether to go on into the next cycle.
struct JoinRequest {
    static constexpr int kDefaultStartMinutes = 7 * 60;
    static constexpr int kDefaultDurationMinutes = 30;

    const WorldCycle* cycle = nullptr;
    std::int32_t from = 0; // a day number: study begins on the cycle's first study day from it
    int startMinutes = kDefaultStartMinutes;
    int durationMinutes = kDefaultDurationMinutes;
    std::uint8_t reviewDays = 0; // as StudySchedule's; the cycle's own study days are left out
    bool continueIntoNext = false;
};

// One entry of a joined cycle, and whether it follows the entry before it (the follows link)
// or keeps its own start date.
struct JoinedEntry {
    TypedEntry entry;
    bool followsBefore = false;
};

// The entries that study with the cycle from its first study day on or after `from` to the
// cycle's end: one for the part of the cycle that day lies in (the Nevi'im of Nach Yomi, say),
// starting at the unit the cycle studies that day, and one for each later part, starting on the
// cycle's first day in it and following the part before. Continuing into the next cycle adds one
// entry for each of its parts, from its first unit on its first day; the first of them follows
// the joined cycle's last entry only when the next cycle starts on the first study day after the
// cycle's last (929 leaves the rest of a week between its cycles, so there it keeps its date).
// A cycle never pauses, so no entry keeps festival days free.
std::vector<JoinedEntry> JoinCycle(const JoinRequest& request);

// Appends JoinCycle's entries to the plan, linking each that follows the entry before it, so
// that re-planning one part moves the parts after it. Returns the row of the first.
int AppendJoined(StudyList& list, const std::vector<JoinedEntry>& entries);

// The first day the entries study and the last day of the cycle joined; when continuing, also
// the first and last day of the next cycle (0 otherwise). Day numbers.
struct JoinedDays {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t nextFirst = 0;
    std::int32_t nextLast = 0;
};
JoinedDays JoinedSpan(const JoinRequest& request);

} // namespace darvona
