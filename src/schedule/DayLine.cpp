#include "schedule/DayLine.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "text/NewFunction.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace darvona {

namespace {

// Writes value in decimal from `at` on, with leading zeros up to `width` digits, and returns
// the end. Room for 11 characters beyond the padding is enough for any int.
char* writePadded(char* at, std::int64_t value, int width) {
    if (value < 0) {
        *at++ = '-';
        value = -value;
    }
    std::array<char, 20> digits; // filled from the end, as far as needed
    auto first = digits.end();
    auto rest = static_cast<std::uint64_t>(value);
    do {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    for (auto length = digits.end() - first; length < width; ++length)
        *at++ = '0';
    return std::copy(first, digits.end(), at);
}

void appendPadded(std::string& line, std::int64_t value, int width) {
    std::array<char, 32> text; // written up to the end returned
    line.append(text.data(), writePadded(text.data(), value, width));
}

// The weekday letters א to ז, made once: they are asked for on every line.
const std::string& weekdayLetter(int weekday) {
    static const auto letters = [] {
        std::array<std::string, 8> made;
        for (int day = 1; day <= 7; ++day)
            made[static_cast<std::size_t>(day)] = Gimatriya(day, false);
        return made;
    }();
    return letters.at(static_cast<std::size_t>(weekday));
}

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
    appendTo(line, dayNumber, DayNumberToDate(dayNumber));
}

// Every line of a walk starts this way, so the fields up to the Hebrew date are written into
// one small buffer and appended at once.
void DayLinePrefix::appendTo(std::string& line, std::int32_t dayNumber, const MyDate& date) {
    std::array<char, 96> text; // written up to `at`
    char* at = writePadded(text.data(), dayNumber, 5);
    at = std::copy(m_times.begin(), m_times.end(), at);
    if (m_withLDate) {
        at = writePadded(at, date.Day, 1);
        *at++ = '/';
        at = writePadded(at, date.Month, 1);
        *at++ = '/';
        at = writePadded(at, date.Year, 1);
    }
    *at++ = '|';
    if (m_withDay) {
        const std::string& letter = weekdayLetter(WeekdayOf(dayNumber));
        at = std::copy(letter.begin(), letter.end(), at);
    }
    *at++ = '|';
    line.append(text.data(), at);
    if (m_withHDate)
        m_hebrewDate.appendTo(line, dayNumber, date);
    line.push_back('|');
}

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

// Fields are short, so a plain scan finds each "|" sooner than a library search per field.
DayLineFields SplitDayLine(std::string_view line) {
    std::array<std::string_view, 7> fields;
    const char* at = line.data();
    const char* const end = at + line.size();
    std::size_t field = 0;
    for (const char* start = at; field + 1 < fields.size(); ++at) {
        if (at == end) {
            fields[field] = {start, static_cast<std::size_t>(at - start)};
            return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
        }
        if (*at == '|') {
            fields[field++] = {start, static_cast<std::size_t>(at - start)};
            start = at + 1;
        }
    }
    fields[field] = {at, static_cast<std::size_t>(end - at)};
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

} // namespace darvona
