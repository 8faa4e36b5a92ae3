#include "calendar/HebrewCalendar.h"

#include "calendar/GregorianCalendar.h"

#include <array>
#include <cstdint>

namespace darvona {

static_assert(sizeof("א") == 3, "Hebrew literals must be compiled as UTF-8");

namespace {

// Time is counted in parts: 1080 to the hour, 25920 to the day, which begins at 6 p.m.
constexpr std::int64_t partsPerDay = 25920;
// A mean lunar month: 29 days 12 hours 793 parts.
constexpr std::int64_t partsPerMonth = 765433;
// The new moon of the first Tishrei: Monday 5 hours 204 parts, counted from the start of the
// Sabbath that the day count below begins with (day 0).
constexpr std::int64_t epochNewMoonParts = 57444;
// A new moon at or after noon moves the new year to the next day.
constexpr std::int64_t noonParts = 19440;
// Tuesday 9 hours 204 parts in a common year, Monday 15 hours 589 parts after a leap year:
// keeping the new year there would make the year too long or too short.
constexpr std::int64_t tuesdayLimitParts = 9924;
constexpr std::int64_t mondayLimitParts = 16789;
// Day number of the Sabbath that is day 0 of the count: 1 Tishrei of year 1 is day 2 of it.
constexpr std::int32_t dayCountOrigin = -1373429;

constexpr int sabbath = 0;
constexpr int sunday = 1;
constexpr int monday = 2;
constexpr int tuesday = 3;
constexpr int wednesday = 4;
constexpr int friday = 6;

constexpr int deficientYear = 3;
constexpr int completeYear = 5;

// Days from the origin Sabbath to 1 Tishrei of HY, in exact integer arithmetic.
std::int64_t newYearDayCount(int HY) {
    const std::int64_t months = (235 * std::int64_t{HY} - 234) / 19;
    const std::int64_t parts = epochNewMoonParts + months * partsPerMonth;
    std::int64_t day = parts / partsPerDay;
    const std::int64_t part = parts % partsPerDay;
    const int weekday = static_cast<int>(day % 7); // [0, 6], 0 = Sabbath
    if (part >= noonParts || (!Meuberet(HY) && weekday == tuesday && part >= tuesdayLimitParts) ||
        (Meuberet(HY - 1) && weekday == monday && part >= mondayLimitParts)) {
        ++day;
    }
    // The new year never falls on a Sunday, Wednesday or Friday.
    const int postponed = static_cast<int>(day % 7);
    if (postponed == sunday || postponed == wednesday || postponed == friday) {
        ++day;
    }
    return day;
}

std::int32_t newYearDayNumber(int HY) {
    return static_cast<std::int32_t>(newYearDayCount(HY) + dayCountOrigin);
}

int monthsInYear(bool leap) {
    return leap ? 13 : 12;
}

// 29 or 30; 0 for a month number the year does not have.
int monthLength(int Month, int YearType, bool leap) {
    if (Month < 1 || Month > monthsInYear(leap)) {
        return 0;
    }
    switch (Month) {
    case 1:
        return 30;
    case 2:
        return YearType == completeYear ? 30 : 29;
    case 3:
        return YearType == deficientYear ? 29 : 30;
    case 4:
        return 29;
    case 5:
        return 30;
    default:
        // From Adar on the months alternate; in a leap year Adar I adds a month of 30.
        return (Month % 2 == 0) == leap ? 30 : 29;
    }
}

// One Hebrew year laid out for converting day numbers inside it.
struct YearLayout {
    int year = 0;
    std::int32_t firstDay = 1; // day number of 1 Tishrei
    std::int32_t nextYearDay = 0;
    int months = 0;
    // monthStart[m] is the day of the year (from 0) on which month m begins; monthStart[months
    // + 1] is the length of the year.
    std::array<std::int16_t, 15> monthStart{};
};

YearLayout layoutOf(int HY) {
    YearLayout layout;
    layout.year = HY;
    layout.firstDay = newYearDayNumber(HY);
    layout.nextYearDay = newYearDayNumber(HY + 1);
    const bool leap = Meuberet(HY);
    const int length = layout.nextYearDay - layout.firstDay;
    const int type = length - (leap ? 380 : 350);
    layout.months = monthsInYear(leap);
    for (int m = 1; m <= layout.months; ++m) {
        layout.monthStart[m + 1] =
            static_cast<std::int16_t>(layout.monthStart[m] + monthLength(m, type, leap));
    }
    return layout;
}

// The Hebrew year beginning in the autumn of a Gregorian year starts on a day number inside
// that Gregorian year, so the year holding N is one of two candidates.
int hebrewYearOf(std::int32_t N) {
    const int GY = DayNumberToDate(N).Year;
    return N >= newYearDayNumber(GY + 3761) ? GY + 3761 : GY + 3760;
}

// Schedules convert consecutive days, nearly all inside one year: keep its layout at hand.
const YearLayout& layoutContaining(std::int32_t N) {
    thread_local YearLayout cached;
    if (N < cached.firstDay || N >= cached.nextYearDay) {
        cached = layoutOf(hebrewYearOf(N));
    }
    return cached;
}

MyDate hebrewDateOf(std::int32_t N) {
    const YearLayout& layout = layoutContaining(N);
    const int dayOfYear = N - layout.firstDay; // [0, 384]
    // Months have 29 or 30 days, so this estimate is at most one month short.
    int month = dayOfYear / 30 + 1;
    while (month < layout.months && dayOfYear >= layout.monthStart[month + 1]) {
        ++month;
    }
    return MakeMyDate(dayOfYear - layout.monthStart[month] + 1, month, layout.year);
}

} // namespace

bool Meuberet(int HY) {
    return (12 * HY + 17) % 19 > 11;
}

int YomRosh(int HY) {
    const int weekday = static_cast<int>(newYearDayCount(HY) % 7);
    return weekday == sabbath ? 7 : weekday;
}

int SugShana(int HY) {
    const int length = newYearDayNumber(HY + 1) - newYearDayNumber(HY);
    return length - (Meuberet(HY) ? 380 : 350);
}

int MyH(int HY, int Month, int& YearType) {
    if (YearType == 0) {
        YearType = SugShana(HY);
    }
    return monthLength(Month, YearType, Meuberet(HY));
}

int MyH(int HY, int Month) {
    int yearType = 0;
    return MyH(HY, Month, yearType);
}

int YomH(int Month, int HY) {
    return WeekdayOf(newYearDayNumber(HY) + DayInYearH(1, Month, HY) - 1);
}

int Pesach(int HY) {
    // 15 Nisan lies 163 days, 23 weeks and 2 days, before the next new year.
    return WeekdayOf(newYearDayNumber(HY + 1) - 163);
}

MyDate YomL(int HY) {
    return DayNumberToDate(newYearDayNumber(HY));
}

int DayInYearH(int Day, int Month, int HY, int& YearType) {
    int day = Day;
    for (int m = 1; m < Month; ++m) {
        day += MyH(HY, m, YearType);
    }
    return day;
}

int DayInYearH(int Day, int Month, int HY) {
    int yearType = 0;
    return DayInYearH(Day, Month, HY, yearType);
}

MyDate DateFromDayInYearH(int D, int HY, int& YearType) {
    const int months = monthsInYear(Meuberet(HY));
    int month = 1;
    int day = D;
    while (month <= months && day > MyH(HY, month, YearType)) {
        day -= MyH(HY, month, YearType);
        ++month;
    }
    if (day < 1 || month > months) {
        // A count outside the year runs on into the years around it.
        return hebrewDateOf(newYearDayNumber(HY) + D - 1);
    }
    return MakeMyDate(day, month, HY);
}

MyDate DateFromDayInYearH(int D, int HY) {
    int yearType = 0;
    return DateFromDayInYearH(D, HY, yearType);
}

MyDate DateLToH(int Day, int Month, int GY) {
    return hebrewDateOf(DateToDayNumber(Day, Month, GY));
}

MyDate DateHToL(int Day, int Month, int HY) {
    return DayNumberToDate(newYearDayNumber(HY) + DayInYearH(Day, Month, HY) - 1);
}

std::string ChodeshH(int HY, int Month) {
    static constexpr std::array<const char*, 13> common{"תשרי", "חשון", "כסלו", "טבת",  "שבט",
                                                        "אדר",  "ניסן", "אייר", "סיון", "תמוז",
                                                        "אב",   "אלול", ""};
    static constexpr std::array<const char*, 13> leap{"תשרי",   "חשון",   "כסלו", "טבת",  "שבט",
                                                      "אדר א'", "אדר ב'", "ניסן", "אייר", "סיון",
                                                      "תמוז",   "אב",     "אלול"};
    if (Month < 1 || Month > 13) {
        return {};
    }
    const auto& names = Meuberet(HY) ? leap : common;
    return names[static_cast<std::size_t>(Month - 1)];
}

std::string ChodeshL(int Month) {
    static constexpr std::array<const char*, 12> names{"ינואר",  "פברואר",  "מרץ",    "אפריל",
                                                       "מאי",    "יוני",    "יולי",   "אוגוסט",
                                                       "ספטמבר", "אוקטובר", "נובמבר", "דצמבר"};
    if (Month < 1 || Month > 12) {
        return {};
    }
    return names[static_cast<std::size_t>(Month - 1)];
}

} // namespace darvona
