/*
 * Checks the Hebrew calendar functions against known values and against one another: year
 * arithmetic, month lengths, new-year dates, conversions in both directions, run-on counts and
 * month names. A floating-point form of the new-year weekday is compared with YomRosh for every
 * year from 2 to 9999. A walk over every Gregorian day from 1000 to 9999 checks that each Hebrew
 * date follows the one before by a day, a month or a year. Hebrew months count from 1 at the new
 * year and run to 13 in a leap year.
 */
#include "calendar/HebrewCalendar.h"

#include "MyDatePrinter.h"
#include "calendar/GregorianCalendar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace darvona {
namespace {

MyDate hebrew(int day, int month, int year) {
    return MakeMyDate(day, month, year);
}

TEST(HebrewCalendar, YearArithmeticOfKnownYears) {
    EXPECT_EQ(YomRosh(5764), 7);
    EXPECT_TRUE(Meuberet(5763));
    EXPECT_FALSE(Meuberet(5764));
    EXPECT_EQ(SugShana(5764), 5);
    EXPECT_EQ(SugShana(5763), 5); // 385 days
    EXPECT_EQ(SugShana(5765), 3); // 353 days
    EXPECT_EQ(SugShana(5766), 4); // 354 days
    EXPECT_EQ(Pesach(5764), 3);
    EXPECT_EQ(MyH(5762, 2), 29);
    EXPECT_EQ(MyH(5763, 2), 30);
    // YomH for month 1 gives 7, the same as YomRosh(5764), so the two agree on the new year's
    // weekday.
    EXPECT_EQ(YomH(3, 5764), 4);
    EXPECT_EQ(YomH(1, 5764), 7);
}

TEST(HebrewCalendar, LeapYearsFollowTheNineteenYearCycle) {
    for (int HY = 5700; HY < 5738; ++HY) {
        // Maps the year to its place from 1 to 19 in the cycle, with remainder 0 read as 19: 5700
        // = 19 × 300 gives 19, a leap year, and 5701 gives 1, a common one. The loop covers 38
        // years, two whole cycles.
        const int position = HY % 19 == 0 ? 19 : HY % 19;
        const bool expected = position == 3 || position == 6 || position == 8 || position == 11 ||
                              position == 14 || position == 17 || position == 19;
        EXPECT_EQ(Meuberet(HY), expected) << HY;
    }
}

TEST(HebrewCalendar, MonthLengthsByYearTypeAndLeapYear) {
    // 5764: common and complete; 5765: leap and deficient.
    const int common[] = {30, 30, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 0};
    const int leap[] = {30, 29, 29, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};
    for (int month = 1; month <= 13; ++month) {
        EXPECT_EQ(MyH(5764, month), common[month - 1]) << month;
        EXPECT_EQ(MyH(5765, month), leap[month - 1]) << month;
    }
    // A common year has no thirteenth month, so month 13 of 5764 gives 0, like the out-of-range
    // months 0 and 14.
    EXPECT_EQ(MyH(5764, 0), 0);
    EXPECT_EQ(MyH(5765, 14), 0);
}

TEST(HebrewCalendar, YearTypeArgumentIsComputedOnceAndReused) {
    // A year type of 0 asks MyH to work the type out and store it back through the reference; for
    // 5764 it stores 5.
    int yearType = 0;
    EXPECT_EQ(MyH(5764, 2, yearType), 30);
    EXPECT_EQ(yearType, 5);
    // A type passed in is trusted: 5764 read as deficient.
    int deficient = 3;
    EXPECT_EQ(MyH(5764, 2, deficient), 29);
    EXPECT_EQ(MyH(5764, 3, deficient), 29);
    // DayInYearH adds up month lengths for the type it is given. With months 2 and 3 at 29 days, 1
    // of month 4 is day 30 + 29 + 29 + 1 = 89. When the type is computed it is 30 + 30 + 30 + 1 =
    // 91.
    EXPECT_EQ(DayInYearH(1, 4, 5764, deficient), 89);
    EXPECT_EQ(DayInYearH(1, 4, 5764), 91);
}

TEST(HebrewCalendar, NewYearDates) {
    struct Case {
        int HY;
        MyDate gregorian;
    };
    const Case cases[] = {
        {5764, MakeMyDate(27, 9, 2003)}, {5777, MakeMyDate(3, 10, 2016)},
        {5720, MakeMyDate(3, 10, 1959)}, {5833, MakeMyDate(13, 9, 2072)},
        {5719, MakeMyDate(15, 9, 1958)}, {5834, MakeMyDate(2, 10, 2073)},
        {5661, MakeMyDate(24, 9, 1900)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YomL(c.HY), c.gregorian) << c.HY;
    }
}

TEST(HebrewCalendar, ConversionsOfKnownDates) {
    struct Case {
        MyDate gregorian;
        MyDate hebrewDate;
    };
    const Case cases[] = {
        {MakeMyDate(27, 9, 2003), hebrew(1, 1, 5764)},
        {MakeMyDate(26, 9, 2003), hebrew(29, 13, 5763)},
        {MakeMyDate(6, 4, 2004), hebrew(15, 7, 5764)},
        {MakeMyDate(14, 3, 2003), hebrew(10, 7, 5763)},  // 10 Adar II
        {MakeMyDate(25, 12, 2003), hebrew(30, 3, 5764)}, // Kislev of a complete year
        {MakeMyDate(13, 12, 2004), hebrew(1, 4, 5765)},  // Kislev of a deficient year
        {MakeMyDate(1, 1, 2005), hebrew(20, 4, 5765)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MyDateToText(c.gregorian));
        const MyDate& g = c.gregorian;
        EXPECT_EQ(DateLToH(g.Day, g.Month, g.Year), c.hebrewDate);
        const MyDate& h = c.hebrewDate;
        EXPECT_EQ(DateHToL(h.Day, h.Month, h.Year), c.gregorian);
    }
}

TEST(HebrewCalendar, CountsPastTheEndRunOn) {
    // A Gregorian day past its month's end, and a Hebrew day count past its year's end.
    EXPECT_EQ(DateLToH(400, 12, 2003), DateLToH(3, 1, 2005));
    // The months of common[] sum to 355 days for 5764, so day 356 is the first day of 5765. Thirty
    // days later, past month 1's 30 days, is the first of month 2. Day 0 is the last day of leap
    // 5763, which is 29 of its thirteenth month.
    EXPECT_EQ(DateFromDayInYearH(356, 5764), hebrew(1, 1, 5765));
    EXPECT_EQ(DateFromDayInYearH(356 + 30, 5764), hebrew(1, 2, 5765));
    EXPECT_EQ(DateFromDayInYearH(0, 5764), hebrew(29, 13, 5763));
    EXPECT_EQ(DateHToL(31, 1, 5764), DateHToL(1, 2, 5764));
}

TEST(HebrewCalendar, MonthNames) {
    EXPECT_EQ(ChodeshH(5763, 6), "אדר א'");
    EXPECT_EQ(ChodeshH(5763, 7), "אדר ב'");
    EXPECT_EQ(ChodeshH(5763, 13), "אלול");
    EXPECT_EQ(ChodeshH(5764, 6), "אדר");
    EXPECT_EQ(ChodeshH(5764, 7), "ניסן");
    EXPECT_EQ(ChodeshH(5764, 12), "אלול");
    EXPECT_EQ(ChodeshH(5764, 13), "");
    EXPECT_EQ(ChodeshH(5764, 0), "");
    EXPECT_EQ(ChodeshL(1), "ינואר");
    EXPECT_EQ(ChodeshL(12), "דצמבר");
    EXPECT_EQ(ChodeshL(13), "");
}

// The new-year weekday once more, the way it is often written: in days as floating point.
// Its thresholds fall between whole parts, so it must agree with the exact count every year.
int newYearWeekdayInFloatingPoint(int HY) {
    const double months = std::floor((235.0 * HY - 234.0) / 19.0);
    const double s = 2.216203703703704 + months * 1.530594135802469;
    // w is the whole-day count modulo 7, and f is the fraction of a day left over; the tests below
    // compare f with fixed thresholds.
    int w = static_cast<int>(std::fmod(std::floor(s), 7.0));
    const double f = s - std::floor(s);
    if (std::floor(24 * f) >= 18 || (!Meuberet(HY) && w == 3 && f >= 0.38287) ||
        (Meuberet(HY - 1) && w == 2 && f >= 0.64772)) {
        ++w;
    }
    // After the step above, w is 0 to 7. Moving 1, 4 and 6 on by one leaves only 0, 2, 3, 5 and 7,
    // so the function can return only 2, 3, 5 or 7.
    if (w == 1 || w == 4 || w == 6) {
        ++w;
    }
    w %= 7;
    return w == 0 ? 7 : w;
}

TEST(HebrewCalendar, NewYearWeekdayAgreesWithFloatingPointForm) {
    for (int HY = 2; HY <= 9999; ++HY) {
        ASSERT_EQ(YomRosh(HY), newYearWeekdayInFloatingPoint(HY)) << HY;
    }
}

// Walks every day from 1 January 1000 to 31 December 9999.
TEST(HebrewCalendar, EveryDayOfAWideRangeIsConsistent) {
    const std::int32_t first = DateToDayNumber(1, 1, 1000);
    const std::int32_t last = DateToDayNumber(31, 12, 9999);
    // Taking the Hebrew date of the day before the range gives the first iteration a predecessor
    // to compare with.
    MyDate previous = DateLToH(31, 12, 999);
    // Shared by the MyH, DayInYearH and DateFromDayInYearH calls within one year, and reset to 0
    // at each new year so that the type is worked out again for every year.
    int yearType = 0;
    for (std::int32_t n = first; n <= last; ++n) {
        const MyDate g = DayNumberToDate(n);
        const MyDate h = DateLToH(g.Day, g.Month, g.Year);
        if (h.Day == 1 && h.Month == 1) {
            // The day before a new year must be 29 of the previous year's last month, which is 13
            // in a leap year and 12 otherwise.
            ASSERT_EQ(previous.Month, Meuberet(previous.Year) ? 13 : 12) << n;
            ASSERT_EQ(previous.Day, 29) << n; // Elul
            ASSERT_EQ(h.Year, previous.Year + 1) << n;
            ASSERT_EQ(YomL(h.Year), g) << n;
            ASSERT_EQ(YomRosh(h.Year), WeekdayOf(n)) << n;
            const int type = SugShana(h.Year);
            ASSERT_TRUE(type >= 3 && type <= 5) << h.Year;
            yearType = 0;
        } else if (h.Day == 1) {
            ASSERT_EQ(h.Year, previous.Year) << n;
            ASSERT_EQ(h.Month, previous.Month + 1) << n;
            // On the first of a month, yesterday's day number is the length of the month just
            // ended.
            ASSERT_EQ(previous.Day, MyH(h.Year, previous.Month, yearType)) << n;
            ASSERT_EQ(YomH(h.Month, h.Year), WeekdayOf(n)) << n;
        } else {
            ASSERT_EQ(h, hebrew(previous.Day + 1, previous.Month, previous.Year)) << n;
        }
        ASSERT_EQ(DateHToL(h.Day, h.Month, h.Year), g) << n;
        const int dayOfYear = DayInYearH(h.Day, h.Month, h.Year, yearType);
        ASSERT_EQ(DateFromDayInYearH(dayOfYear, h.Year, yearType), h) << n;
        previous = h;
    }
}

} // namespace
} // namespace darvona
