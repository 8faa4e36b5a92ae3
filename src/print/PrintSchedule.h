#pragma once

#include "calendar/MyDate.h"
#include "schedule/DayRange.h"
#include "schedule/ScheduleLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a printed schedule shows, apart from how it is laid out: every day of a span with its
// date texts, and the day's lines in schedule order. Texts are UTF-8.
namespace darvona::print {

struct PrintLine {
    int startMinutes = 0;
    int durationMinutes = 0;
    LineKind kind = LineKind::Study;
    std::string text; // as the schedule shows it: the book label when wanted, then the portion

    // A line at 00:00 for no time at all (a heading of the day) shows no time.
    bool timed() const { return startMinutes != 0 || durationMinutes != 0; }
};

struct PrintDay {
    std::int32_t dayNumber = 0;
    MyDate date;             // Gregorian
    int weekday = 0;         // 1 = Sunday ... 7 = Sabbath
    std::string hebrewDay;   // כ"ב
    std::string hebrewMonth; // טבת, אדר ב'
    std::string hebrewYear;  // ה'תשפ"ז
    std::string festival;    // the holiday table's name, empty on an ordinary day
    bool inRange = false;    // the day is in the printed range, so its lines are shown
    std::vector<PrintLine> lines;
};

struct PrintSchedule {
    std::string planName;
    std::optional<DayRange> range; // the days whose lines are printed; none: nothing to print
    std::vector<PrintDay> days;    // consecutive days covering at least the range

    // The day of that number, or null outside the days held.
    const PrintDay* day(std::int32_t dayNumber) const;
    PrintDay* day(std::int32_t dayNumber);
};

} // namespace darvona::print
