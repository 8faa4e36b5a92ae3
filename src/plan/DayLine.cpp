/*
 * Builds and splits the bar-separated prefix each schedule line starts with: a five-digit day
 * number, the start and duration in minutes at four digits each, then the optional Gregorian date,
 * weekday letter and Hebrew date, each closed by a bar. DayLinePrefix formats the two times once
 * in its constructor, so each appendTo adds only the parts that change from day to day. AddDates
 * builds one prefix, and SplitDayLine cuts a line back into seven fields.
 */
#include "plan/DayLine.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "text/NewFunction.h"

#include <array>
#include <charconv>
#include <chrono>

namespace darvona {

namespace {

// Pads with leading zeros up to the width and never cuts a longer number: 75 at width 4 gives
// "0075", and 12345 at width 4 stays "12345". The 24-character buffer holds any 64-bit value.
void appendPadded(std::string& line, std::int64_t value, int width) {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto length = static_cast<int>(end - digits.data());
    if (length < width)
        line.append(static_cast<std::size_t>(width - length), '0');
    line.append(digits.data(), end);
}

void appendNumber(std::string& line, int value) {
    appendPadded(line, value, 1);
}

// The weekday letters א to ז, made once: they are asked for on every line.
const std::string& weekdayLetter(int weekday) {
    // Eight slots so weekdays 1 to 7 index directly; slot 0 stays empty, and at() throws for any
    // weekday outside 0 to 7.
    static const auto letters = [] {
        std::array<std::string, 8> made;
        for (int day = 1; day <= 7; ++day)
            made[static_cast<std::size_t>(day)] = Gimatriya(day, false);
        return made;
    }();
    return letters.at(static_cast<std::size_t>(weekday));
}

// Goes through sys_days so that month and year rollovers follow the Gregorian calendar: 30/1/2024
// plus 3 days gives 2/2/2024.
MyDate addDays(const MyDate& date, std::int32_t days) {
    using namespace std::chrono;
    const year_month_day start{year{date.Year}, month{static_cast<unsigned>(date.Month)},
                               day{static_cast<unsigned>(date.Day)}};
    const year_month_day moved{sys_days{start} + std::chrono::days{days}};
    return MyDate{static_cast<std::int16_t>(static_cast<unsigned>(moved.day())),
                  static_cast<std::int16_t>(static_cast<unsigned>(moved.month())),
                  static_cast<std::int16_t>(static_cast<int>(moved.year()))};
}

} // namespace

DayLinePrefix::DayLinePrefix(bool WithDay, bool WithLDate, bool WithHDate, int startMinutes,
                             int durationMinutes)
    : m_withDay(WithDay), m_withLDate(WithLDate), m_withHDate(WithHDate) {
    m_times.push_back('|');
    appendPadded(m_times, startMinutes, 4);
    m_times.push_back('|');
    appendPadded(m_times, durationMinutes, 4);
    m_times.push_back('|');
}

void DayLinePrefix::appendTo(std::string& line, std::int32_t dayNumber) {
    // The date is worked out from the day number when the caller has none at hand.
    appendTo(line, dayNumber, DayNumberToDate(dayNumber));
}

void DayLinePrefix::appendTo(std::string& line, std::int32_t dayNumber, const MyDate& date) {
    appendPadded(line, dayNumber, 5);
    line += m_times;
    if (m_withLDate) {
        appendNumber(line, date.Day);
        line.push_back('/');
        appendNumber(line, date.Month);
        line.push_back('/');
        appendNumber(line, date.Year);
    }
    line.push_back('|');
    if (m_withDay)
        line += weekdayLetter(WeekdayOf(dayNumber));
    line.push_back('|');
    if (m_withHDate)
        m_hebrewDate.appendTo(line, dayNumber, date);
    line.push_back('|');
}

// With a start date, the date of day YamimT is reached by moving StartDate by the difference of
// the two day numbers: if StartDate is day 100 and YamimT is 103, it is StartDate plus 3 days.
std::string AddDates(std::int32_t YamimT, bool WithDay, bool WithLDate, bool WithHDate,
                     std::string_view TimeStr, std::string_view During,
                     const std::optional<MyDate>& StartDate) {
    DayLinePrefix prefix(WithDay, WithLDate, WithHDate, Time2Minutes(TimeStr),
                         Time2Minutes(During));
    std::string line;
    if (StartDate)
        prefix.appendTo(line, YamimT, addDays(*StartDate, YamimT - DateToDayNumber(*StartDate)));
    else
        prefix.appendTo(line, YamimT);
    return line;
}

// Stops after six bars, so the seventh field keeps the rest of the line with any bars it holds.
// Fields past the last bar found stay empty: "12|a" gives "12" and "a", then five empty fields.
DayLineFields SplitDayLine(std::string_view line) {
    std::array<std::string_view, 7> fields;
    std::size_t field = 0;
    while (field + 1 < fields.size()) {
        const auto bar = line.find('|');
        if (bar == std::string_view::npos)
            break;
        fields[field++] = line.substr(0, bar);
        line.remove_prefix(bar + 1);
    }
    fields[field] = line;
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

} // namespace darvona
