#pragma once

#include "format/ScheduleFormats.h"
#include "schedule/LineStore.h"

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

namespace darvona {

// The calendar's name for a plan file: the file name without its extension, or "Darvona" when
// there is none.
std::string CalendarName(const std::filesystem::path& planFile);

// When the calendar file was made: the seconds since 1970 in the environment variable
// SOURCE_DATE_EPOCH when it is set (so two runs can give byte-identical files), else the clock's
// present moment. A value that is not a whole number from 0 to the end of 9999 throws PlanError.
std::chrono::sys_seconds CalendarStamp();

// Writes the store as an iCalendar file (UTF-8, CR LF): one event per output line of the
// schedule, the same lines the personal format writes, in the same order. An event starts at
// its floating local time and lasts its duration; a line with start time and duration 0 is an
// all-day event. Its summary is the portion text, its description the Hebrew date, and its UID
// is made of the identities of the entries that gave its lines, the day and the start time, so
// a regenerated plan gives the same UIDs. The options' reminder adds a reminder to every event.
// The run's progress label shows how much is written.
void WriteICalendar(std::ostream& out, LineStore& store, const ScheduleRequest& request);

} // namespace darvona
