/*
 * Finds an entry's last study day by walking it alone, without review days, into a store of its
 * own. The walk is bounded by the entry's stop-after date or the last day number.
 */
#include "generation/LastStudyDay.h"

#include "generation/Generation.h"

namespace darvona {

LineStore StudyWalk(const TypedEntry& entry, bool outsideIsrael, std::int32_t lastDay) {
    TypedEntry studyOnly = entry;
    studyOnly.schedule.reviewDays = 0;
    LineStore store;
    const RunContext run;
    CalcContext ctx{store, run, PlanSettings{outsideIsrael}};
    ctx.days.last = lastDay;
    GenerateEntry(ctx, studyOnly);
    return store;
}

std::optional<std::int32_t> LastStudyDay(const TypedEntry& entry, bool outsideIsrael) {
    // The walk itself decides.
    LineStore store =
        StudyWalk(entry, outsideIsrael, entry.tracking.stopAfter.value_or(kLastDayNumber));
    if (store.empty())
        return std::nullopt;
    // The last line in the store's order gives the day.
    return store.ordered(false).back().day;
}

} // namespace darvona
