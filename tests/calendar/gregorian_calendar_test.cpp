/*
 * Tests the Gregorian day numbering, which counts 1 January 1 as day 1. It checks the conversions
 * both ways, month lengths from MyL, weekdays from 1 for Sunday to 7 for the Sabbath, and the text
 * forms written and read. The exhaustive test walks every day up to 31 December 9999 alongside
 * std::chrono's proleptic calendar. At each day it checks both conversions and the weekday.
 */
#include "MyDatePrinter.h"
#include "calendar/GregorianCalendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace darvona {
namespace {

TEST(GregorianCalendar, DayNumbersOfKnownDates) {
    struct Case {
        int day, month, year;
        std::int32_t number;
    };
    // Each case is checked both ways. Pairs such as 31/12/1899 and 1/1/1900 (693595, 693596) show
    // that the year boundary counts on by exactly one.
    const Case cases[] = {
        {1, 1, 1, 1},         {31, 12, 1899, 693595}, {1, 1, 1900, 693596},  {31, 12, 1996, 729024},
        {1, 1, 2000, 730120}, {31, 12, 2000, 730485}, {27, 9, 2003, 731485}, {1, 1, 2005, 731947},
        {2, 3, 2005, 732007}, {31, 12, 2099, 766644}, {1, 1, 2100, 766645},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MyDateToText(MakeMyDate(c.day, c.month, c.year)));
        EXPECT_EQ(DateToDayNumber(c.day, c.month, c.year), c.number);
        EXPECT_EQ(DayNumberToDate(c.number), MakeMyDate(c.day, c.month, c.year));
    }
    // 2100 is not a leap year, so 28 February and 1 March are one day apart.
    EXPECT_EQ(DateToDayNumber(1, 3, 2100) - DateToDayNumber(28, 2, 2100), 1);
}

// DateToDayNumber does not reject out-of-range parts; it counts on from them. Day 32 of January is
// 1 February, day 0 of March 2004 is 29 February, and month 13 is January of the next year.
TEST(GregorianCalendar, DaysPastTheMonthCountOn) {
    EXPECT_EQ(DateToDayNumber(32, 1, 2005), DateToDayNumber(1, 2, 2005));
    EXPECT_EQ(DateToDayNumber(366, 1, 2004), DateToDayNumber(31, 12, 2004));
    EXPECT_EQ(DateToDayNumber(30, 2, 2005), DateToDayNumber(2, 3, 2005));
    EXPECT_EQ(DateToDayNumber(0, 3, 2004), DateToDayNumber(29, 2, 2004));
    EXPECT_EQ(DateToDayNumber(1, 13, 2004), DateToDayNumber(1, 1, 2005));
}

TEST(GregorianCalendar, MonthLengths) {
    EXPECT_EQ(MyL(2, 2000), 29);
    EXPECT_EQ(MyL(2, 2001), 28);
    EXPECT_EQ(MyL(2, 1900), 28);
    EXPECT_EQ(MyL(2, 2100), 28);
    EXPECT_EQ(MyL(2, 2004), 29);
    EXPECT_EQ(MyL(1, 2005), 31);
    EXPECT_EQ(MyL(4, 2005), 30);
    EXPECT_EQ(MyL(12, 2005), 31);
    // A month past 12 has length 0.
    EXPECT_EQ(MyL(13, 2005), 0);
}

TEST(GregorianCalendar, WeekdaysStartOnSunday) {
    EXPECT_EQ(WeekdayOf(1), 2);      // 1 January 1 was a Monday
    EXPECT_EQ(WeekdayOf(731485), 7); // 27 September 2003, a Sabbath
    EXPECT_EQ(WeekdayOf(731947), 7); // 1 January 2005, a Sabbath
    EXPECT_EQ(WeekdayOf(731948), 1);
}

// Every day from 1 January 1 to 31 December 9999 against the standard library's calendar.
TEST(GregorianCalendar, EveryDayRoundTripsAndCountsOn) {
    namespace chr = std::chrono;
    const std::int32_t last = DateToDayNumber(31, 12, 9999);
    chr::sys_days day = chr::sys_days{chr::year{1} / chr::January / 1};
    // The weekday is carried separately and wrapped with weekday % 7 + 1, so 7 goes back to 1.
    // Each step checks both WeekdayOf and chrono.
    int weekday = WeekdayOf(1);
    for (std::int32_t n = 1; n <= last; ++n, day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        const MyDate date = DayNumberToDate(n);
        const MyDate expected = MakeMyDate(static_cast<int>(static_cast<unsigned>(ymd.day())),
                                           static_cast<int>(static_cast<unsigned>(ymd.month())),
                                           static_cast<int>(ymd.year()));
        ASSERT_EQ(date, expected) << n;
        ASSERT_EQ(DateToDayNumber(date), n) << n;
        ASSERT_EQ(WeekdayOf(n), weekday) << n;
        // c_encoding() numbers Sunday 0, so adding 1 gives this code's numbering, where Sunday is
        // 1.
        ASSERT_EQ(chr::weekday{day}.c_encoding() + 1, weekday) << n;
        weekday = weekday % 7 + 1;
    }
}

TEST(GregorianCalendar, TextForms) {
    EXPECT_EQ(MyDateToText(MakeMyDate(2, 3, 2005)), "2,3,2005");
    EXPECT_EQ(MyDateToText(DayNumberToDate(731485)), "27,9,2003");
    // FormatDateText pads the day and month to two digits and separates the parts with slashes.
    EXPECT_EQ(FormatDateText(MakeMyDate(2, 3, 2005)), "02/03/2005");
    EXPECT_EQ(FormatDateText(MakeMyDate(27, 12, 2003)), "27/12/2003");
}

// ParseDateText accepts only slashes, a day and month of one or two digits, and a year of exactly
// four digits from 1000 on. It rejects surrounding spaces, signs, empty parts and dates that do
// not exist, such as 29/2/1900.
TEST(GregorianCalendar, ParseDateTextAcceptsOnlyRealDates) {
    struct Case {
        const char* text;
        std::optional<MyDate> expected;
    };
    const Case cases[] = {
        {"27/9/2003", MakeMyDate(27, 9, 2003)},
        {"02/03/2005", MakeMyDate(2, 3, 2005)},
        {"1/1/1000", MakeMyDate(1, 1, 1000)},
        // Read as 0999, it would be written as 999: four-digit years only.
        {"31/12/0999", std::nullopt},
        {"1/1/0001", std::nullopt},
        {"29/2/2004", MakeMyDate(29, 2, 2004)},
        {"29/2/2000", MakeMyDate(29, 2, 2000)},
        {"31/12/9999", MakeMyDate(31, 12, 9999)},
        {"29/2/2005", std::nullopt},
        {"29/2/1900", std::nullopt},
        {"31/2/2005", std::nullopt},
        {"31/4/2005", std::nullopt},
        {"0/1/2005", std::nullopt},
        {"1/0/2005", std::nullopt},
        {"1/13/2005", std::nullopt},
        {"1/1/0000", std::nullopt},
        {"001/1/2005", std::nullopt},
        {"1/001/2005", std::nullopt},
        {"1/1/05", std::nullopt},
        {"1/1/20050", std::nullopt},
        {" 1/1/2005", std::nullopt},
        {"1/1/2005 ", std::nullopt},
        {"1-1-2005", std::nullopt},
        {"1/1/+205", std::nullopt},
        {"1//2005", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDateText(c.text), c.expected) << '"' << c.text << '"';
    }
}

// ReadDateText takes '/', '.', '-' or a single space, and the same separator must be used
// throughout. Two-digit years fall in the 2000s, so 27 gives 2027 and 00 gives 2000. Surrounding
// spaces are trimmed. The year may come first only in the hyphenated form. Other year lengths,
// such as 3 or 1 digits, are refused.
TEST(GregorianCalendar, ReadDateTextTakesTheFormsPeopleType) {
    struct Case {
        const char* text;
        std::optional<MyDate> expected;
    };
    const Case cases[] = {
        {"1/1/2027", MakeMyDate(1, 1, 2027)},
        {"1.1.2027", MakeMyDate(1, 1, 2027)},
        {"01-01-2027", MakeMyDate(1, 1, 2027)},
        {"31.12.27", MakeMyDate(31, 12, 2027)},
        {"5/3/00", MakeMyDate(5, 3, 2000)},
        {"  29-2-2028 ", MakeMyDate(29, 2, 2028)},
        {"29.2.27", std::nullopt}, // 2027 is not a leap year
        {"1/1-2027", std::nullopt},
        {"1.1/2027", std::nullopt},
        {"1/1/202", std::nullopt},
        {"1/1/0999", std::nullopt},
        {"1/1/7", std::nullopt},
        {"5 1 2027", MakeMyDate(5, 1, 2027)},
        {"2027-01-05", MakeMyDate(5, 1, 2027)},
        {"2028-2-29", MakeMyDate(29, 2, 2028)},
        {"2027-02-29", std::nullopt},
        {"2027/01/05", std::nullopt}, // year first only in the international form
        {"1 1/2027", std::nullopt},
        {"1  1 2027", std::nullopt},
        {"1/1/2027x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDateText(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace darvona
