#pragma once

#include "format/ICalendarWriter.h"
#include "format/OutputOptions.h"
#include "schedule/LineStore.h"
#include "schedule/RunContext.h"

#include <ostream>
#include <string>

namespace darvona {

// Writes the store as the schedule file, CR LF after every line: the personal format in UTF-8,
// the calendar-import CSV (header "נושא,תאריך התחלה,שעת התחלה") in Windows-1255, or the
// calendar file (see WriteICalendar), which alone uses `calendar`. After each line written,
// the run's progress label shows how much is written. Throws PlanError for a text the CSV's
// code page cannot hold.
void WriteSchedule(std::ostream& out, LineStore& store, const OutputOptions& options,
                   const RunContext& run = {}, const CalendarFileInfo& calendar = {});

// ".txt" for the personal format, ".csv" for the calendar-import format, ".ics" for the
// calendar file.
std::string ScheduleExtension(const OutputOptions& options);

} // namespace darvona
