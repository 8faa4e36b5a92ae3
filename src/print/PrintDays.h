#pragma once

#include "format/OutputOptions.h"
#include "print/PrintSchedule.h"

#include <optional>
#include <string>

namespace darvona::print {

// The printed range from the dates asked for and the days the schedule's lines fall on: each
// end the caller leaves open comes from the lines, and with no lines either end stands for both.
// None only when neither end is given and there are no lines.
std::optional<DayRange> ResolveRange(std::optional<std::int32_t> from,
                                     std::optional<std::int32_t> to,
                                     std::optional<DayRange> lineDays);

// The days a layout prints for a range: the whole months it touches for the month calendar,
// the range itself for the agenda.
DayRange PrintedSpan(PrintLayout layout, const DayRange& range);

// Every day the layout prints for the range, with its date texts and festival (kept outside
// the Land of Israel when outsideIsrael); the days of the range take lines.
PrintSchedule MakePrintDays(std::string planName, std::optional<DayRange> range, PrintLayout layout,
                            bool outsideIsrael);

// Adds the line to its day; a line outside the range is left out.
void AddPrintLine(PrintSchedule& schedule, std::int32_t dayNumber, PrintLine line);

} // namespace darvona::print
