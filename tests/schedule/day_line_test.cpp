/*
 * Tests the fixed-width prefix put before each schedule line. AddDates writes the day number and
 * the start and duration in minutes, then, if asked, the Gregorian date, the weekday letter and
 * the Hebrew date, all as bar-separated fields. DayLinePrefix appends the same prefix while
 * carrying the Hebrew month from day to day, and is checked against a fresh conversion.
 * SplitDayLine splits such a line back into its seven fields.
 */
#include "schedule/DayLine.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/HebrewNumerals.h"

#include <gtest/gtest.h>

namespace darvona::test {
namespace {

TEST(AddDates, BuildsTheFixedWidthPrefix) {
    const std::int32_t day = DateToDayNumber(5, 3, 2006); // a Sunday
    // "08:00" becomes 0480 (8 × 60) and "00:30" becomes 0030; a Sunday is written as א.
    EXPECT_EQ(AddDates(day, true, false, false, "08:00", "00:30"),
              std::to_string(day) + "|0480|0030||א||");
    EXPECT_EQ(AddDates(day, false, true, false, "00:00", "23:59"),
              std::to_string(day) + "|0000|1439|5/3/2006|||");
    // The day number is padded to five digits, and one-digit parts are accepted: "8:5" gives 8 ×
    // 60 + 5 = 485.
    EXPECT_EQ(AddDates(42, false, false, false, "8:5", "0:1"), "00042|0485|0001||||");
}

TEST(AddDates, StartDateGivesTheSameDayAsTheDayNumber) {
    const MyDate start{1, 1, 2005};
    const std::int32_t first = DateToDayNumber(start);
    for (const std::int32_t offset : {0, 30, 59, 365, 1500}) {
        // Passing the start date must not change the result; offsets of 365 and 1500 days carry
        // the check across year ends.
        EXPECT_EQ(AddDates(first + offset, true, true, true, "08:00", "00:30", start),
                  AddDates(first + offset, true, true, true, "08:00", "00:30"));
    }
}

TEST(AddDates, RejectsATimeThatIsNotATime) {
    // "8" has no colon, so it is not read as a time, and AddDates throws.
    EXPECT_THROW(AddDates(731947, false, false, false, "8", "00:30"), std::invalid_argument);
}

// The prefix builder remembers the Hebrew month; every day of several years, leap years and
// their Adars included, must still read as a fresh conversion does.
TEST(DayLinePrefix, HebrewDatesMatchAFreshConversionEveryDay) {
    DayLinePrefix prefix(false, false, true, 0, 0);
    const std::int32_t first = DateToDayNumber(1, 9, 2004);
    // Four years of 366 days from September 2004 run through several Hebrew years, so the carried
    // month must follow each year's own months.
    for (std::int32_t day = first; day < first + 4 * 366; ++day) {
        const MyDate date = DayNumberToDate(day);
        const MyDate hebrew = DateLToH(date.Day, date.Month, date.Year);
        const std::string expected = Gimatriya(hebrew.Day, true) + " " +
                                     ChodeshH(hebrew.Year, hebrew.Month) + " " +
                                     Gimatriya(hebrew.Year, true);
        std::string line;
        prefix.appendTo(line, day);
        ASSERT_EQ(SplitDayLine(line).hebrewDate, expected) << day;
    }
}

TEST(SplitDayLine, GivesTheSevenFields) {
    const auto fields = SplitDayLine("731947|0480|0030|1/1/2005|ז|כ' טבת ה'תשס\"ה|text");
    EXPECT_EQ(fields.dayNumber, "731947");
    EXPECT_EQ(fields.startMinutes, "0480");
    EXPECT_EQ(fields.duration, "0030");
    EXPECT_EQ(fields.gregorianDate, "1/1/2005");
    EXPECT_EQ(fields.weekday, "ז");
    EXPECT_EQ(fields.hebrewDate, "כ' טבת ה'תשס\"ה");
    EXPECT_EQ(fields.text, "text");
    // A line with fewer bars leaves its missing fields empty instead of failing.
    const auto short_ = SplitDayLine("1|2");
    EXPECT_EQ(short_.startMinutes, "2");
    EXPECT_EQ(short_.text, "");
}

} // namespace
} // namespace darvona::test
