#pragma once

#include "calendar/HebrewDateText.h"
#include "calendar/MyDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A day line: "dayNumber|startMinutes|durationMinutes|D/M/YYYY|weekday letter|Hebrew date|text".
// The first three fields are fixed-width digits (at least 5, 4 and 4), so that text order is
// date-and-time order.
namespace darvona {

// Fields 0 to 5 of a day line, each followed by "|". WithLDate fills the Gregorian date (the
// caller passes true for the calendar-import format), WithDay the weekday letter, WithHDate the
// Hebrew date. StartDate, when given, is a date whose day number is known; the study day's date
// is then found by adding the difference to it.
std::string AddDates(std::int32_t YamimT, bool WithDay, bool WithLDate, bool WithHDate,
                     std::string_view TimeStr, std::string_view During,
                     const std::optional<MyDate>& StartDate = std::nullopt);

// Writes day-line prefixes for many days of one entry; the times are converted once.
class DayLinePrefix {
  public:
    DayLinePrefix(bool WithDay, bool WithLDate, bool WithHDate, int startMinutes,
                  int durationMinutes);

    // Appends fields 0 to 5 for the day with the given number and Gregorian date.
    void appendTo(std::string& line, std::int32_t dayNumber, const MyDate& date);
    void appendTo(std::string& line, std::int32_t dayNumber);

  private:
    bool m_withDay;
    bool m_withLDate;
    bool m_withHDate;
    std::string m_times; // "|HHMM|HHMM|" in minutes, between the day number and the date
    HebrewDateText m_hebrewDate;
};

// The seven fields of a day line, split at "|".
struct DayLineFields {
    std::string_view dayNumber, startMinutes, duration, gregorianDate, weekday, hebrewDate, text;
};
DayLineFields SplitDayLine(std::string_view line);

} // namespace darvona
