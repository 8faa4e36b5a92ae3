/*
 * Converts between Gregorian dates and the program's day numbers through std::chrono, shifting
 * sys_days by the day number of the Unix epoch, and reads and writes date text. The readers share
 * small cursor helpers that advance a position through a string_view and give no value at the
 * first mismatch. Every successful reading ends in realDate, which accepts only a real calendar
 * date from kFirstYear on. FormatDateText writes a zero-padded form that both ParseDateText and
 * ReadDateText read back.
 */
#include "calendar/GregorianCalendar.h"

#include <chrono>
#include <cstdio>

namespace darvona {

namespace {

namespace chr = std::chrono;

// Day number of 1 January 1970, the epoch of sys_days.
constexpr std::int32_t unixEpochDayNumber = 719163;

// Reads a run of digits of the given length range at pos; advances pos past them.
std::optional<int> readNumber(std::string_view text, std::size_t& pos, std::size_t minDigits,
                              std::size_t maxDigits) {
    // Digits are read greedily up to maxDigits, so with a maximum of 2 the text "123/1/2027"
    // yields 12 and leaves pos on the 3, where the caller's separator check then fails.
    int value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // pos stays advanced past the digits even here; every caller then gives up on the whole text,
    // so the moved position is never used.
    if (digits < minDigits) {
        return std::nullopt;
    }
    return value;
}

bool readSlash(std::string_view text, std::size_t& pos) {
    if (pos < text.size() && text[pos] == '/') {
        ++pos;
        return true;
    }
    return false;
}

// The date when it is a real Gregorian date of a four-digit year. A year before 1000 would be
// read from "0999" but written back as "999" in a schedule, which no date reading takes.
std::optional<MyDate> realDate(int day, int month, int year) {
    // ok() rejects month 0 or 13 and a day past the month's end, leap years included: 29/2/2023
    // gives no value, 29/2/2024 does.
    const chr::year_month_day ymd{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                  chr::day{static_cast<unsigned>(day)}};
    if (!ymd.ok() || year < kFirstYear) {
        return std::nullopt;
    }
    return MakeMyDate(day, month, year);
}

bool isDateSeparator(char c) {
    return c == '/' || c == '.' || c == '-' || c == ' ';
}

bool readChar(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// The international form, year first: 2027-01-05.
std::optional<MyDate> readIsoDate(std::string_view text) {
    std::size_t pos = 0;
    const auto year = readNumber(text, pos, 4, 4);
    if (!year || !readChar(text, pos, '-')) {
        return std::nullopt;
    }
    const auto month = readNumber(text, pos, 1, 2);
    if (!month || !readChar(text, pos, '-')) {
        return std::nullopt;
    }
    const auto day = readNumber(text, pos, 1, 2);
    if (!day || pos != text.size()) {
        return std::nullopt;
    }
    return realDate(*day, *month, *year);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::int32_t DateToDayNumber(int Day, int Month, int Year) {
    // Months outside 1-12 and days past a month's end count on from the month's first day.
    const chr::year_month firstMonth{chr::year{Year}, chr::January};
    // Adding months to a year_month carries into the year: Month 13 of 2026 becomes January 2027
    // and Month 0 becomes December 2025. The day offset is then added as a plain count.
    const chr::year_month month = firstMonth + chr::months{Month - 1};
    const chr::sys_days first{month / chr::day{1}};
    // For 1 January 1970 time_since_epoch is 0, which gives 719163.
    return static_cast<std::int32_t>(first.time_since_epoch().count()) + unixEpochDayNumber +
           (Day - 1);
}

MyDate DayNumberToDate(std::int32_t N) {
    const chr::year_month_day ymd{chr::sys_days{chr::days{N - unixEpochDayNumber}}};
    return MakeMyDate(static_cast<int>(static_cast<unsigned>(ymd.day())),
                      static_cast<int>(static_cast<unsigned>(ymd.month())),
                      static_cast<int>(ymd.year()));
}

int MyL(int Month, int Year) {
    // Months outside 1-12 give 0 rather than asking chrono for the last day of a month that does
    // not exist.
    if (Month < 1 || Month > 12) {
        return 0;
    }
    const chr::year_month_day_last last{
        chr::year{Year}, chr::month_day_last{chr::month{static_cast<unsigned>(Month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

MyDate MakeMyDate(int Day, int Month, int Year) {
    return MyDate{static_cast<std::int16_t>(Day), static_cast<std::int16_t>(Month),
                  static_cast<std::int16_t>(Year)};
}

std::string MyDateToText(const MyDate& date) {
    return std::to_string(date.Day) + ',' + std::to_string(date.Month) + ',' +
           std::to_string(date.Year);
}

int WeekdayOf(std::int32_t dayNumber) {
    // C++ % keeps the sign of N, so adding 7 brings negative remainders into 0-6: N = -1 gives 7
    // (Sabbath), and 719163 (1 January 1970, a Thursday) gives 5.
    return (dayNumber % 7 + 7) % 7 + 1;
}

std::optional<MyDate> ParseDateText(std::string_view text) {
    std::size_t pos = 0;
    const auto day = readNumber(text, pos, 1, 2);
    if (!day || !readSlash(text, pos)) {
        return std::nullopt;
    }
    const auto month = readNumber(text, pos, 1, 2);
    if (!month || !readSlash(text, pos)) {
        return std::nullopt;
    }
    const auto year = readNumber(text, pos, 4, 4);
    if (!year || pos != text.size()) {
        return std::nullopt;
    }
    return realDate(*day, *month, *year);
}

std::optional<MyDate> ReadDateText(std::string_view text) {
    // Only spaces are trimmed; the year-first form is tried before the day-first forms.
    text = trimmed(text);
    if (const auto iso = readIsoDate(text)) {
        return iso;
    }
    std::size_t pos = 0;
    const auto day = readNumber(text, pos, 1, 2);
    if (!day || pos >= text.size() || !isDateSeparator(text[pos])) {
        return std::nullopt;
    }
    // The first separator fixes the one that must follow the month: "5.1.2027" reads, "5.1/2027"
    // does not.
    const char separator = text[pos++];
    const auto month = readNumber(text, pos, 1, 2);
    if (!month || pos >= text.size() || text[pos] != separator) {
        return std::nullopt;
    }
    const std::size_t yearStart = ++pos;
    const auto year = readNumber(text, pos, 2, 4);
    const std::size_t yearDigits = pos - yearStart;
    // Three year digits are refused; two mean 20xx, so "5-1-27" gives 5 January 2027 and "5-1-99"
    // gives 2099.
    if (!year || pos != text.size() || yearDigits == 3) {
        return std::nullopt;
    }
    return realDate(*day, *month, yearDigits == 2 ? 2000 + *year : *year);
}

std::string FormatDateText(const MyDate& date) {
    char text[24];
    // %02d and %04d pad with zeros, so 5/1/2027 becomes "05/01/2027".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.Day, date.Month, date.Year);
    return text;
}

std::string FormatDateText(std::int32_t dayNumber) {
    return FormatDateText(DayNumberToDate(dayNumber));
}

} // namespace darvona
