#pragma once

#include "format/OutputOptions.h"
#include "plan/PlanSettings.h"
#include "schedule/DayRange.h"
#include "schedule/LineStore.h"
#include "schedule/RunContext.h"

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace darvona {

// What a calendar file says about itself rather than about the studies.
struct CalendarFileInfo {
    // The name calendar programs show for the imported calendar (UTF-8).
    std::string name = "Darvona";
    // The DTSTAMP of every event; none: the time CalendarStamp() gives.
    std::optional<std::chrono::sys_seconds> stamp;
    // The SEQUENCE of each row's events: how many times its entry was re-planned
    // (ReplanCounts). Rows past its end, and every row when it is empty, have 0, which is not
    // written.
    std::vector<int> sequenceOfRow = {};
};

// Everything a writer is given besides the lines.
struct ScheduleRequest {
    const OutputOptions& options;
    PlanSettings plan = {};
    const RunContext& run;
    const CalendarFileInfo& calendar;
    // The days the user asked for (the lines are those days' only); none: the days of the
    // lines. A format that draws whole months prints the months of these days.
    std::optional<DayRange> days = std::nullopt;
};

// Writes the store in one format; throws PlanError for what the format cannot hold.
using ScheduleWriterFunction =
    std::function<void(std::ostream& out, LineStore& store, const ScheduleRequest& request)>;

// Which output options a format uses: the window enables those boxes only.
struct FormatOptions {
    bool columns = false;   // the weekday, date, time and duration columns and the separator
    bool festivals = false; // the festival name of the day
    bool reminder = false;  // a reminder before each study
};

// One schedule format: everything that offers, stores or writes a format reads it here.
struct ScheduleFormatInfo {
    ScheduleFormat format;
    // Field 1 of a definitions file's options line.
    int storedCode = 0;
    // The command line's --format name.
    std::string_view name;
    // The window's option button.
    std::string_view captionHebrew;
    std::string_view captionEnglish;
    // ".txt": what a file name without any "." gets.
    std::string_view extension;
    // The save dialog's filter for the format's files, in each interface language.
    std::string_view filterHebrew;
    std::string_view filterEnglish;
    // Text files whose save dialog also offers the other such formats' filters, every label in
    // Hebrew in both languages, as the first versions showed them.
    bool textFile = false;
    FormatOptions uses;
    ScheduleWriterFunction write;
};

// Every format, by number: the core's three, then those registered.
std::span<const ScheduleFormatInfo> ScheduleFormats();
// The format's entry; an unknown format gives the personal format's.
const ScheduleFormatInfo& FormatInfo(ScheduleFormat format);
// Adds a format whose writer lives above the core (one that draws pages, say); its number is the
// next one, set here. Formats are registered at start, before any is read.
ScheduleFormat RegisterScheduleFormat(ScheduleFormatInfo info);

// The format stored as `code`: 0 is the calendar-import format and any code no format has is
// the personal format, as the first versions read it.
ScheduleFormat FormatFromStoredCode(int code);
// The format named `name` on the command line; none for an unknown name.
std::optional<ScheduleFormat> FormatNamed(std::string_view name);

// The save dialog's filters for the format, ";;"-separated, its own first and "all files" last.
std::string ScheduleFilters(ScheduleFormat format, bool english);

} // namespace darvona
