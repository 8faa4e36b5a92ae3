/*
 * Checks the Bavli tables and the daily-folio functions against fixed counts and dates. Orders map
 * to tractate ranges, folio and side counts add up to the cycle's totals, and cycle days turn into
 * tractate positions. Gregorian dates become day numbers through std::chrono in a local helper.
 */
#include "tables/BavliTables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace darvona {
namespace {

using namespace std::chrono;

// Day number of a Gregorian date, 1 January of year 1 being day 1.
std::int32_t dayNumber(int year, unsigned month, unsigned day) {
    // These are the days from 1 January of year 1 to the Unix epoch. With the +1, 2 March 2005,
    // which is 12844 days after the epoch, becomes 12844 + 719162 + 1 = 732007.
    constexpr int kDaysBeforeUnixEpoch = 719162;
    const sys_days date =
        year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return date.time_since_epoch().count() + kDaysBeforeUnixEpoch + 1;
}

// The Bavli's orders, in the order of the daily-folio cycle.
TEST(BavliTables, Orders) {
    struct Row {
        int order, first, last;
        const char* firstName;
        const char* lastName;
    };
    const Row rows[] = {
        {1, 1, 1, "ברכות", "ברכות"},     {2, 2, 13, "שבת", "חגיגה"},
        {3, 14, 20, "יבמות", "קידושין"}, {4, 21, 28, "בבא קמא", "הוריות"},
        {5, 29, 36, "זבחים", "מעילה"},   {6, 37, 37, "נדה", "נדה"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BavliOrderLastTractate(row.order), row.last);
        EXPECT_EQ(BavliTractateName(row.first), row.firstName);
        EXPECT_EQ(BavliTractateName(row.last), row.lastName);
        // The rows cover tractates 1 to 37 without a gap, so the order of every tractate is
        // checked.
        for (int t = row.first; t <= row.last; ++t)
            EXPECT_EQ(BavliOrderOf(t), row.order) << BavliTractateName(t);
    }
    EXPECT_THROW(BavliOrderLastTractate(0), std::out_of_range);
    EXPECT_THROW(BavliOrderOf(38), std::out_of_range);
}

TEST(BavliTables, FoliosAndPageSides) {
    ASSERT_EQ(BavliTractateCount(), 37);
    EXPECT_EQ(BavliTractateName(1), "ברכות");
    EXPECT_EQ(BavliTractateName(5), "שקלים");
    EXPECT_EQ(BavliTractateName(37), "נדה");
    EXPECT_EQ(BavliLastFolio(1), 64);
    EXPECT_EQ(BavliPageSideCount(1), 125);
    int folios = 0;
    int sides = 0;
    for (int t = 1; t <= 37; ++t) {
        // A tractate ends on side ב of its last folio or on side א of it.
        const int extra = 2 * BavliFolioCount(t) - BavliPageSideCount(t);
        EXPECT_TRUE(extra == 0 || extra == 1) << BavliTractateName(t);
        EXPECT_EQ(BavliLastFolio(t), BavliFolioCount(t) + 1);
        folios += BavliFolioCount(t);
        sides += BavliPageSideCount(t);
    }
    // The 2711 folios make up one cycle's length, the bound DafYomiPosition accepts below.
    EXPECT_EQ(folios, 2711);
    EXPECT_EQ(sides, 5406);
    EXPECT_EQ(BavliFolioTotal(), folios);
    EXPECT_EQ(BavliPageSideTotal(), sides);
}

// The first day of every tractate in the cycle that began on 2 March 2005, and as the 38th
// date the start of the next cycle.
TEST(DafYomi, ReferenceDatesStartTheirTractates) {
    struct Date {
        int year;
        unsigned month;
        unsigned day;
    };
    const Date dates[] = {
        {2005, 3, 2},   {2005, 5, 4},   {2005, 10, 7},  {2006, 1, 19},  {2006, 5, 19},
        {2006, 6, 9},   {2006, 9, 4},   {2006, 10, 29}, {2006, 12, 7},  {2007, 1, 10},
        {2007, 2, 9},   {2007, 3, 12},  {2007, 4, 9},   {2007, 5, 5},   {2007, 9, 3},
        {2007, 12, 23}, {2008, 3, 22},  {2008, 5, 26},  {2008, 7, 13},  {2008, 10, 10},
        {2008, 12, 30}, {2009, 4, 27},  {2009, 8, 23},  {2010, 2, 14},  {2010, 6, 6},
        {2010, 6, 29},  {2010, 8, 16},  {2010, 10, 30}, {2010, 11, 12}, {2011, 3, 11},
        {2011, 6, 28},  {2011, 11, 16}, {2012, 1, 15},  {2012, 2, 17},  {2012, 3, 21},
        {2012, 4, 17},  {2012, 5, 23},  {2012, 8, 3},
    };
    ASSERT_EQ(dayNumber(2005, 3, 2), 732007);
    // i % 37 + 1 makes the 38th date, 3 August 2012, expect tractate 1 again.
    for (int i = 0; i < 38; ++i) {
        const Date& date = dates[i];
        SCOPED_TRACE(std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
                     std::to_string(date.year));
        const CyclePosition position =
            DafYomiPosition(DafYomiCycleDay(dayNumber(date.year, date.month, date.day)));
        EXPECT_EQ(position.tractate, i % 37 + 1);
        EXPECT_EQ(position.folioPosition, 1);
    }
}

TEST(DafYomi, CyclePositions) {
    struct Row {
        int cycleDay;
        int tractate;
        int folioPosition;
    };
    // Day 62 is ברכות's last folio position, 63. Day 2639 opens נדה, and day 2710, its 72nd
    // position, ends the cycle, since 2639 + 72 = 2711.
    const Row rows[] = {{0, 1, 1},     {62, 1, 63},    {63, 2, 1},
                        {2639, 37, 1}, {2638, 36, 36}, {2710, 37, 72}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cycleDay);
        const CyclePosition position = DafYomiPosition(row.cycleDay);
        EXPECT_EQ(position.tractate, row.tractate);
        EXPECT_EQ(position.folioPosition, row.folioPosition);
    }
    // Cycle days run only from 0 to 2710.
    EXPECT_THROW(DafYomiPosition(-1), std::out_of_range);
    EXPECT_THROW(DafYomiPosition(2711), std::out_of_range);
}

TEST(DafYomi, CycleDayAndEnd) {
    // Day 732007 begins a cycle, so the day before wraps to 2710, and 732007 + 2711, which is 3
    // August 2012, is day 0 again.
    EXPECT_EQ(DafYomiCycleDay(732007), 0);
    EXPECT_EQ(DafYomiCycleDay(732006), 2710);
    EXPECT_EQ(DafYomiCycleDay(dayNumber(2012, 8, 3)), 0);
    // The end is the last day of the cycle that holds the given day: 732007 + 2710 = 734717, the
    // same for a day in the middle of the cycle or on the end itself.
    EXPECT_EQ(DafYomiCycleEnd(732007), 734717);
    EXPECT_EQ(DafYomiCycleEnd(732007), dayNumber(2012, 8, 2));
    EXPECT_EQ(DafYomiCycleEnd(dayNumber(2012, 8, 2)), 734717);
    EXPECT_EQ(DafYomiCycleEnd(dayNumber(2008, 1, 1)), 734717);
}

TEST(BavliTables, PositionsOutsideTheTableThrow) {
    EXPECT_THROW(BavliTractateName(0), std::out_of_range);
    EXPECT_THROW(BavliFolioCount(38), std::out_of_range);
    EXPECT_THROW(BavliPageSideCount(-1), std::out_of_range);
    EXPECT_THROW(BavliLastFolio(38), std::out_of_range);
}

} // namespace
} // namespace darvona
