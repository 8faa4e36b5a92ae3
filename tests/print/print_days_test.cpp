/*
 * Tests how a printed schedule chooses and fills its days. ResolveRange settles the days to print
 * from optional first and last dates and the span of the lines. PrintedSpan widens a month layout
 * to whole months, while an agenda keeps the range as given. MakePrintDays builds one PrintDay per
 * day of that span, with its Gregorian and Hebrew dates, weekday, festival and whether it lies
 * inside the range. AddPrintLine attaches a line only to a day inside the range. Every date is
 * handled as a day number from DateToDayNumber, so the cases compare plain integers.
 */
#include "calendar/GregorianCalendar.h"
#include "print/PrintDays.h"

#include <gtest/gtest.h>

#include <optional>

namespace darvona::print {
namespace {

// Takes day, month, year in that order, so that the cases read as calendar dates while comparing
// day numbers.
std::int32_t Day(int day, int month, int year) {
    return DateToDayNumber(day, month, year);
}

TEST(PrintDaysTest, ResolvesTheRangeFromTheDatesAskedForAndTheLines) {
    const DayRange lines{Day(10, 3, 2027), Day(20, 5, 2027)};
    struct Case {
        const char* what;
        std::optional<std::int32_t> from, to;
        std::optional<DayRange> lineDays;
        DayRange expected;
    };
    // When only one end is given and it lies beyond the lines on the far side, the range shrinks
    // to that one day rather than running backwards. With no lines, a lone first date also gives a
    // single day.
    const Case cases[] = {
        {"the lines' own days", {}, {}, lines, lines},
        {"from only: on to the last line",
         Day(1, 4, 2027),
         {},
         lines,
         {Day(1, 4, 2027), lines.last}},
        {"from after the last line: that day alone",
         Day(1, 6, 2027),
         {},
         lines,
         {Day(1, 6, 2027), Day(1, 6, 2027)}},
        {"to only: from the first line",
         {},
         Day(1, 4, 2027),
         lines,
         {lines.first, Day(1, 4, 2027)}},
        {"to before the first line: that day alone",
         {},
         Day(1, 1, 2027),
         lines,
         {Day(1, 1, 2027), Day(1, 1, 2027)}},
        {"both ends given",
         Day(1, 1, 2026),
         Day(1, 1, 2028),
         lines,
         {Day(1, 1, 2026), Day(1, 1, 2028)}},
        {"no lines, from only", Day(1, 4, 2027), {}, {}, {Day(1, 4, 2027), Day(1, 4, 2027)}},
        {"no lines, both ends",
         Day(1, 4, 2027),
         Day(9, 4, 2027),
         {},
         {Day(1, 4, 2027), Day(9, 4, 2027)}},
    };
    for (const Case& c : cases) {
        const std::optional<DayRange> range = ResolveRange(c.from, c.to, c.lineDays);
        ASSERT_TRUE(range) << c.what;
        EXPECT_EQ(*range, c.expected) << c.what;
    }
    // With no dates and no lines there is nothing to print, so no range comes back.
    EXPECT_FALSE(ResolveRange({}, {}, {}));
}

TEST(PrintDaysTest, TheMonthCalendarPrintsWholeMonths) {
    const DayRange range{Day(15, 12, 2026), Day(3, 2, 2027)};
    // The month layout widens 15 December 2026 to 3 February 2027 into 1 December to 28 February;
    // 2027 is not a leap year, so February ends on the 28th.
    EXPECT_EQ(PrintedSpan(PrintLayout::Month, range),
              (DayRange{Day(1, 12, 2026), Day(28, 2, 2027)}));
    EXPECT_EQ(PrintedSpan(PrintLayout::Agenda, range), range);
    // The month span holds December, January and February in full: 31 + 31 + 28 = 90 days.
    EXPECT_EQ(MakePrintDays("plan", range, PrintLayout::Month, false).days.size(), 31u + 31 + 28);
    EXPECT_TRUE(MakePrintDays("plan", std::nullopt, PrintLayout::Month, false).days.empty());
}

TEST(PrintDaysTest, EveryDayHasItsDatesAndFestival) {
    // 1 January 2027 is 22 Tevet 5787; Sunday 17 October 2027 is 16 Tishrei 5788, the second
    // day of Sukkot.
    const PrintSchedule schedule = MakePrintDays(
        "plan", DayRange{Day(1, 1, 2027), Day(31, 1, 2027)}, PrintLayout::Agenda, false);
    ASSERT_EQ(schedule.days.size(), 31u);
    const PrintDay& first = schedule.days.front();
    EXPECT_EQ(first.date.Day, 1);
    EXPECT_EQ(first.date.Year, 2027);
    // 1 January 2027 is a Friday, which the weekday field gives as 6.
    EXPECT_EQ(first.weekday, 6);
    EXPECT_EQ(first.hebrewDay, "כ\"ב");
    EXPECT_EQ(first.hebrewMonth, "טבת");
    EXPECT_EQ(first.hebrewYear, "ה'תשפ\"ז");
    EXPECT_EQ(first.festival, "");
    EXPECT_TRUE(first.inRange);

    const DayRange sukkot{Day(17, 10, 2027), Day(17, 10, 2027)};
    // The month layout prints the whole of October around this one day, so neighbouring days exist
    // in the schedule but lie outside the range.
    const PrintSchedule israel = MakePrintDays("plan", sukkot, PrintLayout::Month, false);
    const PrintDay* day = israel.day(sukkot.first);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->hebrewDay, "ט\"ז");
    EXPECT_EQ(day->hebrewMonth, "תשרי");
    EXPECT_EQ(day->hebrewYear, "ה'תשפ\"ח");
    EXPECT_EQ(day->festival, "א' דחוהמ\"ס");
    EXPECT_TRUE(day->inRange);
    // The next day can be dereferenced because the month span covers all of October, but it is not
    // marked as in range.
    EXPECT_FALSE(israel.day(sukkot.first + 1)->inRange) << "the rest of October is not printed";

    // Outside the Land of Israel the second day is a festival day of its own.
    const PrintSchedule abroad = MakePrintDays("plan", sukkot, PrintLayout::Agenda, true);
    // With the last argument true, the same day carries the second festival day's name rather than
    // the intermediate-day name used in the Land of Israel.
    EXPECT_EQ(abroad.days.front().festival, "ב' סוכות(יו\"ט שני)");
}

TEST(PrintDaysTest, ALineOutsideTheRangeIsLeftOut) {
    PrintSchedule schedule = MakePrintDays("plan", DayRange{Day(10, 3, 2027), Day(20, 3, 2027)},
                                           PrintLayout::Month, false);
    // 9 and 21 March fall inside the printed March but outside the 10 to 20 March range, and 1
    // April falls outside the span altogether. Both ends of the range are inclusive, so only the
    // 10th and the 20th keep a line.
    AddPrintLine(schedule, Day(9, 3, 2027), {480, 30, LineKind::Study, "before"});
    AddPrintLine(schedule, Day(10, 3, 2027), {480, 30, LineKind::Study, "first"});
    AddPrintLine(schedule, Day(20, 3, 2027), {480, 30, LineKind::Study, "last"});
    AddPrintLine(schedule, Day(21, 3, 2027), {480, 30, LineKind::Study, "after"});
    AddPrintLine(schedule, Day(1, 4, 2027), {480, 30, LineKind::Study, "outside the span"});
    std::size_t lines = 0;
    for (const PrintDay& day : schedule.days)
        lines += day.lines.size();
    EXPECT_EQ(lines, 2u);
    EXPECT_EQ(schedule.day(Day(10, 3, 2027))->lines.front().text, "first");
    EXPECT_EQ(schedule.day(Day(20, 3, 2027))->lines.front().text, "last");
}

} // namespace
} // namespace darvona::print
