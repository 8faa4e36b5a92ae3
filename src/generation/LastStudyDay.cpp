#include "generation/LastStudyDay.h"

#include "generation/Generation.h"
#include "schedule/DayLine.h"
#include "text/NumberText.h"

namespace darvona {

std::optional<std::int32_t> LastStudyDay(const TypedEntry& entry, bool outsideIsrael) {
    // The walk itself decides: it is run without review lines, whose days come after the study
    // it recalls, and with bare day lines, whose day number is all that is read.
    TypedEntry studyOnly = entry;
    studyOnly.schedule.reviewDays = 0;
    OutputOptions options;
    options.ChkWeekDay = options.ChkLDate = false;
    options.ChkOutsideIsrael = outsideIsrael;
    LineStore store;
    const RunContext run;
    CalcContext ctx{options, store, run};
    GenerateEntry(ctx, studyOnly);
    if (store.empty())
        return std::nullopt;
    return ParseNumber(SplitDayLine(store.lines().back()).dayNumber);
}

} // namespace darvona
