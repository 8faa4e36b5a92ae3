#include "generation/LastStudyDay.h"

#include "Schedules.h"
#include "calendar/GregorianCalendar.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

using test::when;

std::int32_t Day(int day, int month, int year) {
    return DateToDayNumber(day, month, year);
}

TEST(LastStudyDay, NeviimChapterADayEndsOnItsLastChapter) {
    // 380 chapters from Sunday 5 January 2025, every day; Ketuvim can start the day after.
    const TypedEntry neviim{
        when("5/1/2025"),
        ProphetsEntry{Book::Neviim, 1, 1, 1, 1, ProphetsEntry::kStartAt, ProphetsEntry::kChapters}};
    EXPECT_EQ(LastStudyDay(neviim, false), Day(5, 1, 2025) + 379);
}

TEST(LastStudyDay, CountsDaysKeptFreeButNotReviewDays) {
    // בא, 20 mitzvot at 5 a day from the eve of Pesach 5782 (Friday 15 April 2022).
    TypedEntry bo{when("15/4/2022"), ChinuchEntry{4, 1, 5, false, ChinuchEntry::kOnlyPortion}};
    EXPECT_EQ(LastStudyDay(bo, false), Day(18, 4, 2022));
    bo.schedule.noStudy.yomTov = true;
    EXPECT_EQ(LastStudyDay(bo, false), Day(19, 4, 2022));
    EXPECT_EQ(LastStudyDay(bo, true), Day(20, 4, 2022));
    bo.schedule.weekdays = 0b0111111; // no study on the Sabbath, review then
    bo.schedule.reviewDays = 0b1000000;
    EXPECT_EQ(LastStudyDay(bo, true), Day(20, 4, 2022));
}

// The week's portion ends with the reading cycle it starts in (Simchat Torah 5786 in the Land
// of Israel, 14 October 2025), or on its stop-after date, here in the cycle after.
TEST(LastStudyDay, TheWeeksPortionEndsWithItsCycleOrItsStopDate) {
    TorahEntry week;
    week.option = TorahEntry::kWeekPortion;
    TypedEntry entry{when("5/1/2025"), week};
    EXPECT_EQ(LastStudyDay(entry, false), Day(14, 10, 2025));
    entry.tracking.stopAfter = Day(5, 1, 2027);
    EXPECT_EQ(LastStudyDay(entry, false), Day(5, 1, 2027));
}

TEST(LastStudyDay, NoneForAnEntryThatStudiesNothing) {
    TorahEntry aliyot;
    aliyot.unit = 3;
    EXPECT_FALSE(LastStudyDay(TypedEntry{when("1/1/2025"), aliyot}, false));
}

} // namespace
} // namespace darvona
