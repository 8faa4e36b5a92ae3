/*
 * Reads a LineStore's lines in the order it gives for withLabels. LineDays takes the days they
 * span, and AddScheduleLines turns each line into a PrintLine with its display text and places it
 * on its day.
 */
#include "print/ScheduleLines.h"

#include "print/PrintDays.h"
#include "schedule/DisplayText.h"

namespace darvona::print {

std::optional<DayRange> LineDays(LineStore& store, bool withLabels) {
    const LineStore::Ordered& lines = store.ordered(withLabels);
    if (lines.empty())
        return std::nullopt;
    // The first and last lines stand for the ends of the range, so the order the store gives must
    // run by day.
    return DayRange{lines[0].day, lines.back().day};
}

void AddScheduleLines(PrintSchedule& schedule, LineStore& store, bool withLabels) {
    const LineStore::Ordered& lines = store.ordered(withLabels);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ScheduleLine line = lines[i];
        // The text starts empty, and DisplayText then appends the same words the schedule shows
        // for the line.
        PrintLine printed{line.startMinutes, line.durationMinutes, line.kind, {}};
        DisplayText(line, withLabels).appendTo(printed.text);
        // AddPrintLine drops any line whose day is outside the schedule's range.
        AddPrintLine(schedule, line.day, std::move(printed));
    }
}

} // namespace darvona::print
