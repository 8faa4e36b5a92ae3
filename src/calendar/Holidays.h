#pragma once

#include "calendar/MyDate.h"

#include <string>

namespace darvona {

// The kind digit that follows a holiday name and its comma.
inline constexpr char kHolidayEve = '1';
inline constexpr char kHolidayFestival = '2';
inline constexpr char kHolidayIntermediate = '3';
inline constexpr char kHolidayFast = '4';
inline constexpr char kHolidayOther = '5';

// The festival, fast or special day on a Hebrew date (months counted from Tishrei): its name, a
// comma and its kind (1 eve of a festival, 2 festival, 3 intermediate day, 4 fast, 5 other), as
// "יום כיפור,2". The first and the thirtieth of a month give "ראש חודש" without a kind, joined
// to the Chanukah name on the Chanukah days that are also new-month days. Other days give empty
// text. YearType (3, 4 or 5) and leapYear are those of the date's year; outsideIsrael selects
// the second festival days kept outside the Land of Israel.
std::string ShemChag(const MyDate& date, int YearType, bool leapYear, bool outsideIsrael);

} // namespace darvona
