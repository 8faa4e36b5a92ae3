#pragma once

#include "format/OutputOptions.h"
#include "format/ScheduleFormats.h"
#include "plan/PlanSettings.h"
#include "schedule/LineStore.h"
#include "schedule/RunContext.h"

#include <ostream>
#include <string>

namespace darvona {

// Writes the store as the schedule file in the options' format, by its writer in the table of
// formats; CR LF after every line. After each line written, the run's progress label shows how
// much is written. Throws PlanError for a text the format cannot hold.
void WriteSchedule(std::ostream& out, LineStore& store, const OutputOptions& options,
                   const RunContext& run = {}, const CalendarFileInfo& calendar = {},
                   const PlanSettings& plan = {});

// The personal format, in UTF-8: the chosen columns, each followed by the separator, then the
// portion texts and the separator once more.
void WritePersonalSchedule(std::ostream& out, LineStore& store, const ScheduleRequest& request);
// The calendar-import CSV (header "נושא,תאריך התחלה,שעת התחלה") in Windows-1255.
void WriteCalendarImport(std::ostream& out, LineStore& store, const ScheduleRequest& request);

// The extension of the options' format: ".txt", ".csv", ".ics".
std::string ScheduleExtension(const OutputOptions& options);

} // namespace darvona
