#include "generation/LastStudyDay.h"

#include "generation/Generation.h"

namespace darvona {

std::optional<std::int32_t> LastStudyDay(const TypedEntry& entry, bool outsideIsrael) {
    // The walk itself decides: it is run without review lines, whose days come after the study
    // it recalls.
    TypedEntry studyOnly = entry;
    studyOnly.schedule.reviewDays = 0;
    LineStore store;
    const RunContext run;
    CalcContext ctx{store, run, PlanSettings{outsideIsrael}};
    if (entry.tracking.stopAfter)
        ctx.days.last = *entry.tracking.stopAfter;
    GenerateEntry(ctx, studyOnly);
    if (store.empty())
        return std::nullopt;
    return store.ordered(false).back().day;
}

} // namespace darvona
