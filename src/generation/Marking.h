#pragma once

#include "plan/StudyList.h"

#include <cstdint>
#include <optional>

namespace darvona {

// Marks row `row` learned through day `through`: a day after the entry's last study day marks it
// whole (the mark is that last day), an earlier day than the present mark moves the mark back,
// none clears the mark. The entry's identity is stored with the mark. Returns the mark made.
// Throws PlanError for a row that studies nothing (EntryStudiesNothing) or a day before the
// entry's start (MarkBeforeStart); the list is then unchanged.
std::optional<std::int32_t> MarkLearned(StudyList& list, int row,
                                        std::optional<std::int32_t> through);

// Takes back what row `row` has marked from day `day` on: it stays learned through the day
// before, or nothing is marked when that day is before the entry's start. Returns the mark left.
// Throws PlanError EntryStudiesNothing for a row that studies nothing.
std::optional<std::int32_t> UnmarkFrom(StudyList& list, int row, std::int32_t day);

// The day row `row` walks from and its last study day (none when it studies nothing), with its
// links resolved.
struct EntrySpan {
    std::int32_t start = 0;
    std::optional<std::int32_t> last;
};
EntrySpan SpanOf(const StudyList& list, int row);

} // namespace darvona
