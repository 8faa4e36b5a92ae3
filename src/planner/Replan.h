#pragma once

#include "plan/StudyList.h"
#include "planner/PlannerInput.h"

#include <cstdint>
#include <optional>

namespace darvona {

// How an entry that fell behind goes on: from a day, at its old amount or at the amount that
// ends by a date.
struct ReplanRequest {
    std::int32_t from = 0; // a day number
    // None: keep the pace. Otherwise the amount that ends by it: the smallest one, or with a
    // tolerance the end-date planner's, which lets a few units run past it.
    std::optional<std::int32_t> until;
    std::optional<Tolerance> tolerance;
};

struct ReplanResult {
    int row = 0; // the row that now holds the rest of the entry
    bool inserted = false;
    int amount = 0;
    std::optional<std::int32_t> lastDay; // the new last study day
};

// Re-plans row `row` of the list. With something marked learned, the entry stops after its
// learned-through date and a continuation with the same identity is inserted after it: the same
// book, times and days, from request.from at the first unit not learned. With nothing marked,
// the entry itself moves to request.from (a link it followed is dropped). Entries that followed
// it follow what continues it. The list is changed only on success; otherwise PlanError names
// the entry (EntryStudiesNothing, EntryAllLearned, ReplanBeforeStart, ReplanEndBeforeFrom,
// ReplanTooLarge, ReplanNoContinuation).
ReplanResult Replan(StudyList& list, int row, const ReplanRequest& request);

// The result without changing the list: what a dialog shows before it is applied.
ReplanResult PreviewReplan(const StudyList& list, int row, const ReplanRequest& request);

} // namespace darvona
