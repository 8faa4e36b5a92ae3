#pragma once

#include "calendar/MyDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Day numbers: days of the proleptic Gregorian calendar, 1 January of year 1 being day 1. They
// are the only means of date arithmetic in the program and the sort key of schedule lines.
namespace darvona {

// 31 December 9999, the last day a four-digit year can name: no schedule goes past it.
inline constexpr std::int32_t kLastDayNumber = 3652059;
// The first year a date text may name: dates are read and written with four-digit years only.
inline constexpr int kFirstYear = 1000;

// A day past its month's end counts on (day 32 of January is 1 February); not validated.
std::int32_t DateToDayNumber(int Day, int Month, int Year);
inline std::int32_t DateToDayNumber(const MyDate& date) {
    return DateToDayNumber(date.Day, date.Month, date.Year);
}

// Exact inverse of DateToDayNumber for N >= 1.
MyDate DayNumberToDate(std::int32_t N);

// Days in a Gregorian month: 28 to 31.
int MyL(int Month, int Year);

MyDate MakeMyDate(int Day, int Month, int Year);

// "D,M,YYYY" without leading zeros (27,9,2003).
std::string MyDateToText(const MyDate& date);

inline constexpr int kDaysInWeek = 7;
// Weekdays as WeekdayOf numbers them.
inline constexpr int kSunday = 1;
inline constexpr int kThursday = 5;
inline constexpr int kSabbath = 7;

// 1 = Sunday ... 7 = Sabbath: (N mod 7) + 1.
int WeekdayOf(std::int32_t dayNumber);

// A date text "D/M/YYYY": one or two digits for day and month, four for the year (1000 to
// 9999), and only a real Gregorian date. Anything else gives no value.
std::optional<MyDate> ParseDateText(std::string_view text);

// A date as people type it: day, month and year separated by "/", ".", "-" or a space (the same
// one twice), one or two digits for day and month, and a year of four digits or of two, which
// stands for 20xx; or the international form, year first: 2027-01-05. Spaces around it are
// ignored. Only a real Gregorian date from the year 1000 on gives a value.
std::optional<MyDate> ReadDateText(std::string_view text);

// "DD/MM/YYYY", the form the window proposes.
std::string FormatDateText(const MyDate& date);
// The same of the day with this day number.
std::string FormatDateText(std::int32_t dayNumber);

} // namespace darvona
