#pragma once

#include <optional>
#include <string>

namespace darvona {

// A schedule file's format: the number of its entry in the table of formats (ScheduleFormats.h).
// The three below are the core's own; a format registered from above takes the next number.
enum class ScheduleFormat : int { Personal = 0, CalendarImport = 1, ICalendar = 2 };

// The printed schedule (the PDF format and the window's print command): a calendar page per
// Gregorian month, or an agenda of every line; on A4 or Letter paper.
enum class PrintLayout : int { Month = 0, Agenda = 1 };
enum class PaperSize : int { A4 = 0, Letter = 1 };

// The schedule's output options, named after the window controls that hold them. The defaults
// are those of a first start.
struct OutputOptions {
    ScheduleFormat OptOutlook = ScheduleFormat::Personal;
    bool ChkWeekDay = true;
    bool ChkHDate = false;
    bool ChkLDate = true;
    bool ChkTime = false;
    bool ChkDuring = false;
    bool ChkSeferName = false;
    bool ChkGrouping = false;
    std::string TxtSplit = ","; // personal-format column separator: one character or empty
    bool ChkFestivals = false;  // personal format: the day's festival name after the Hebrew date
    // Calendar-file reminder, in minutes before each study ([0, 1440]); none when empty.
    std::optional<int> reminderMinutes = std::nullopt;
    PrintLayout printLayout = PrintLayout::Month;
    PaperSize paper = PaperSize::A4;

    bool personal() const { return OptOutlook == ScheduleFormat::Personal; }

    friend bool operator==(const OutputOptions&, const OutputOptions&) = default;
};

inline constexpr int kMaxReminderMinutes = 1440;

} // namespace darvona
