#include "tables/CycleCalendar.h"
#include "tables/CycleUnits.h"
#include "tables/WorldCycles.h"

#include "calendar/GregorianCalendar.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace darvona {

// Failures show a place as its numbers rather than as raw bytes.
inline void PrintTo(const CyclePlace& place, std::ostream* out) {
    *out << "part " << static_cast<int>(place.unit) << ", book " << place.book << ", position "
         << place.position << ", mishna " << place.mishna;
}

namespace {

using enum CycleUnit;

const WorldCycle& cycleNamed(std::string_view name) {
    const WorldCycle* cycle = FindWorldCycle(name);
    if (cycle == nullptr)
        throw std::invalid_argument("no cycle " + std::string(name));
    return *cycle;
}

// Every row agrees with its books: a daily cycle lasts as many days as it has study days, a
// cycle on some weekdays whole weeks; and the listed start is one of its study days.
TEST(WorldCycles, LengthsFollowTheBooksPaceAndWeekdays) {
    std::set<std::string_view> names;
    for (const WorldCycle& cycle : WorldCycles()) {
        SCOPED_TRACE(std::string(cycle.cliName));
        EXPECT_TRUE(names.insert(cycle.cliName).second);
        EXPECT_EQ(FindWorldCycle(cycle.cliName), &cycle);
        int perWeek = 0;
        for (int weekday = 1; weekday <= kDaysInWeek; ++weekday)
            perWeek += cycle.studiesOn(weekday) ? 1 : 0;
        const int weeks = (StudyDaysInCycle(cycle) + perWeek - 1) / perWeek;
        EXPECT_EQ(cycle.length,
                  perWeek == kDaysInWeek ? StudyDaysInCycle(cycle) : weeks * kDaysInWeek);
        const std::int32_t start = DateToDayNumber(cycle.start);
        EXPECT_EQ(CycleDayOf(cycle, start).studyDay, 0);
        EXPECT_EQ(CycleDayOf(cycle, start).cyclesFromListed, 0);
        // The Bavli's daily-folio option is a folio every day.
        if (cycle.dailyFolio) {
            EXPECT_EQ(cycle.partCount, 1);
            EXPECT_EQ(cycle.parts[0], BavliFolio);
            EXPECT_EQ(cycle.amount, 1);
            EXPECT_EQ(cycle.weekdays, "1234567");
        }
    }
    EXPECT_EQ(FindWorldCycle("daf-yomi")->length, 2711);
    EXPECT_EQ(UnitsInCycle(cycleNamed("mishna-yomit")), 4192);
    EXPECT_EQ(UnitsInCycle(cycleNamed("929")), 929);
    EXPECT_EQ(FindWorldCycle("daf yomi"), nullptr);
}

// The cycles' public calendars on sample days, before the listed start, inside it and in each
// of the two cycles after it (further for some). The dates come from the cycles' announced
// starts and the books' public counts: the daily-folio dates from the tractate starts of the
// cycle of 2 March 2005 moved two and six cycles on, the daily-mishnayot dates from the 4,192
// mishnayot of the common editions, the chapter cycles from the public chapter counts.
TEST(WorldCycles, PublicCalendarsOnSampleDays) {
    struct Case {
        const char* cycle;
        int day, month, year;
        std::optional<CyclePlace> studied;
    };
    const std::optional<CyclePlace> none;
    const Case cases[] = {
        // Daf Yomi: cycle 13 ended with נדה ע"ג on 4 January 2020 and cycle 14 began with
        // ברכות ב'; שבת, יבמות and סנהדרין began on their days; cycle 15 on 8 June 2027.
        {"daf-yomi", 4, 1, 2020, CyclePlace{BavliFolio, 37, 72, 0}},
        {"daf-yomi", 5, 1, 2020, CyclePlace{BavliFolio, 1, 1, 0}},
        {"daf-yomi", 8, 3, 2020, CyclePlace{BavliFolio, 2, 1, 0}},
        {"daf-yomi", 9, 3, 2022, CyclePlace{BavliFolio, 14, 1, 0}},
        {"daf-yomi", 19, 12, 2024, CyclePlace{BavliFolio, 24, 1, 0}},
        {"daf-yomi", 7, 6, 2027, CyclePlace{BavliFolio, 37, 72, 0}},
        {"daf-yomi", 8, 6, 2027, CyclePlace{BavliFolio, 1, 1, 0}},
        {"daf-yomi", 2, 3, 2005, CyclePlace{BavliFolio, 1, 1, 0}},
        {"daf-yomi", 5, 5, 2007, CyclePlace{BavliFolio, 14, 1, 0}},
        {"daf-yomi", 4, 12, 2056, CyclePlace{BavliFolio, 37, 1, 0}},
        {"daf-yomi", 8, 11, 2034, CyclePlace{BavliFolio, 37, 72, 0}},
        {"daf-yomi", 9, 11, 2034, CyclePlace{BavliFolio, 1, 1, 0}},
        // Amud Yomi: ברכות ב' ע"א, then ב' ע"ב; the 125 sides of ברכות, then שבת.
        {"amud-yomi", 16, 10, 2023, CyclePlace{BavliPageSide, 1, 1, 0}},
        {"amud-yomi", 17, 10, 2023, CyclePlace{BavliPageSide, 1, 2, 0}},
        {"amud-yomi", 17, 2, 2024, CyclePlace{BavliPageSide, 1, 125, 0}},
        {"amud-yomi", 18, 2, 2024, CyclePlace{BavliPageSide, 2, 1, 0}},
        {"amud-yomi", 15, 10, 2023, CyclePlace{BavliPageSide, 37, 143, 0}},
        {"amud-yomi", 4, 8, 2038, CyclePlace{BavliPageSide, 1, 1, 0}},
        {"amud-yomi", 23, 5, 2053, CyclePlace{BavliPageSide, 1, 1, 0}},
        {"amud-yomi", 25, 9, 2053, CyclePlace{BavliPageSide, 2, 1, 0}},
        // Daf Weekly: Sundays only.
        {"daf-weekly", 6, 3, 2005, CyclePlace{BavliFolio, 1, 1, 0}},
        {"daf-weekly", 7, 3, 2005, none},
        {"daf-weekly", 13, 3, 2005, CyclePlace{BavliFolio, 1, 2, 0}},
        {"daf-weekly", 27, 2, 2005, CyclePlace{BavliFolio, 37, 72, 0}},
        {"daf-weekly", 11, 2, 2057, CyclePlace{BavliFolio, 37, 72, 0}},
        {"daf-weekly", 18, 2, 2057, CyclePlace{BavliFolio, 1, 1, 0}},
        {"daf-weekly", 3, 2, 2109, CyclePlace{BavliFolio, 1, 1, 0}},
        {"daf-weekly", 10, 2, 2109, CyclePlace{BavliFolio, 1, 2, 0}},
        // Mishna Yomit: two a day from ברכות א':א'. יבמות begins on day 668; the nine mishnayot
        // of יבמות 14 and the sixteen of אהלות 9 decide the days after them.
        {"mishna-yomit", 25, 12, 2021, CyclePlace{Mishna, 1, 1, 1}},
        {"mishna-yomit", 27, 12, 2021, CyclePlace{Mishna, 1, 1, 5}},
        {"mishna-yomit", 28, 12, 2021, CyclePlace{Mishna, 1, 2, 2}},
        {"mishna-yomit", 24, 10, 2023, CyclePlace{Mishna, 24, 1, 1}},
        {"mishna-yomit", 18, 12, 2023, CyclePlace{Mishna, 24, 14, 9}},
        {"mishna-yomit", 14, 10, 2026, CyclePlace{Mishna, 53, 9, 15}},
        {"mishna-yomit", 15, 10, 2026, CyclePlace{Mishna, 53, 10, 1}},
        {"mishna-yomit", 17, 11, 2026, CyclePlace{Mishna, 53, 18, 10}},
        {"mishna-yomit", 24, 12, 2021, CyclePlace{Mishna, 63, 3, 11}},
        {"mishna-yomit", 21, 9, 2027, CyclePlace{Mishna, 1, 1, 1}},
        {"mishna-yomit", 17, 6, 2033, CyclePlace{Mishna, 1, 1, 1}},
        {"mishna-yomit", 10, 6, 2035, CyclePlace{Mishna, 24, 14, 9}},
        {"mishna-yomit", 6, 4, 2038, CyclePlace{Mishna, 53, 9, 15}},
        {"mishna-yomit", 7, 4, 2038, CyclePlace{Mishna, 53, 10, 1}},
        {"mishna-yomit", 13, 3, 2039, CyclePlace{Mishna, 63, 3, 11}},
        // Perek Yomi: the nine chapters of ברכות, then פאה; 525 days a cycle.
        {"perek-yomi", 2, 9, 2023, CyclePlace{MishnaChapter, 1, 1, 0}},
        {"perek-yomi", 10, 9, 2023, CyclePlace{MishnaChapter, 1, 9, 0}},
        {"perek-yomi", 11, 9, 2023, CyclePlace{MishnaChapter, 2, 1, 0}},
        {"perek-yomi", 7, 2, 2025, CyclePlace{MishnaChapter, 63, 3, 0}},
        {"perek-yomi", 8, 2, 2025, CyclePlace{MishnaChapter, 1, 1, 0}},
        {"perek-yomi", 18, 7, 2026, CyclePlace{MishnaChapter, 1, 1, 0}},
        {"perek-yomi", 27, 7, 2026, CyclePlace{MishnaChapter, 2, 1, 0}},
        {"perek-yomi", 29, 9, 2027, CyclePlace{MishnaChapter, 53, 10, 0}},
        {"perek-yomi", 24, 12, 2027, CyclePlace{MishnaChapter, 63, 3, 0}},
        // Nach Yomi: the Nevi'im from יהושע, the Ketuvim from תהילים after 380 days.
        {"nach-yomi", 1, 2, 2024, CyclePlace{NeviimChapter, 1, 1, 0}},
        {"nach-yomi", 24, 2, 2024, CyclePlace{NeviimChapter, 1, 24, 0}},
        {"nach-yomi", 25, 2, 2024, CyclePlace{NeviimChapter, 2, 1, 0}},
        {"nach-yomi", 15, 2, 2025, CyclePlace{KetuvimChapter, 1, 1, 0}},
        {"nach-yomi", 11, 2, 2026, CyclePlace{KetuvimChapter, 13, 36, 0}},
        {"nach-yomi", 12, 2, 2026, CyclePlace{NeviimChapter, 1, 1, 0}},
        {"nach-yomi", 24, 2, 2028, CyclePlace{NeviimChapter, 1, 1, 0}},
        {"nach-yomi", 10, 3, 2029, CyclePlace{KetuvimChapter, 1, 1, 0}},
        {"nach-yomi", 6, 3, 2030, CyclePlace{KetuvimChapter, 13, 36, 0}},
        // 929: Sunday to Thursday. The first cycle began on 21 December 2014; the second ended
        // with דברי הימים ב' ל"ו on Wednesday 2 February 2022, and the third began on the Sunday.
        {"929", 21, 12, 2014, CyclePlace{TorahChapter, 1, 1, 0}},
        {"929", 15, 7, 2018, CyclePlace{TorahChapter, 1, 1, 0}},
        {"929", 16, 7, 2018, CyclePlace{TorahChapter, 1, 2, 0}},
        {"929", 20, 7, 2018, none},
        {"929", 22, 7, 2018, CyclePlace{TorahChapter, 1, 6, 0}},
        {"929", 2, 4, 2019, CyclePlace{NeviimChapter, 1, 1, 0}},
        {"929", 15, 9, 2020, CyclePlace{KetuvimChapter, 1, 1, 0}},
        {"929", 2, 2, 2022, CyclePlace{KetuvimChapter, 13, 36, 0}},
        {"929", 3, 2, 2022, none},
        {"929", 6, 2, 2022, CyclePlace{TorahChapter, 1, 1, 0}},
        {"929", 31, 8, 2025, CyclePlace{TorahChapter, 1, 1, 0}},
        {"929", 19, 5, 2026, CyclePlace{NeviimChapter, 1, 1, 0}},
        {"929", 2, 11, 2027, CyclePlace{KetuvimChapter, 1, 1, 0}},
        {"929", 21, 3, 2029, CyclePlace{KetuvimChapter, 13, 36, 0}},
        {"929", 22, 3, 2029, none},
    };
    for (const Case& c : cases) {
        const std::int32_t day = DateToDayNumber(c.day, c.month, c.year);
        EXPECT_EQ(StudiedOn(cycleNamed(c.cycle), day), c.studied)
            << c.cycle << " on " << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(WorldCycles, CycleNumbersAndStarts) {
    const WorldCycle& daf = cycleNamed("daf-yomi");
    struct Case {
        int day, month, year;
        int number;
        int startDay, startMonth, startYear;
    };
    const Case cases[] = {
        {4, 1, 2020, 13, 3, 8, 2012},  {5, 1, 2020, 14, 5, 1, 2020},  {7, 6, 2027, 14, 5, 1, 2020},
        {8, 6, 2027, 15, 8, 6, 2027},  {2, 3, 2005, 12, 2, 3, 2005},  {1, 3, 2005, 11, 29, 9, 1997},
        {1, 1, 2060, 19, 14, 2, 2057}, {1, 1, 2100, 24, 27, 3, 2094},
    };
    for (const Case& c : cases) {
        const CycleDay day = CycleDayOf(daf, DateToDayNumber(c.day, c.month, c.year));
        EXPECT_EQ(day.cycleNumber(daf), c.number) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(day.cycleStart, DateToDayNumber(c.startDay, c.startMonth, c.startYear))
            << c.day << "/" << c.month << "/" << c.year;
    }
    // Without a public number the cycles are only counted from the listed one.
    const WorldCycle& perek = cycleNamed("perek-yomi");
    const CycleDay before = CycleDayOf(perek, DateToDayNumber(1, 9, 2023));
    EXPECT_EQ(before.cyclesFromListed, -1);
    EXPECT_EQ(before.cycleNumber(perek), 0);
}

// A learner who joins on a day the cycle does not study starts on its next study day.
TEST(WorldCycles, FirstStudyDayFrom) {
    struct Case {
        const char* cycle;
        int day, month, year;
        int firstDay, firstMonth, firstYear;
    };
    const Case cases[] = {
        {"daf-yomi", 1, 1, 2025, 1, 1, 2025}, {"daf-weekly", 7, 3, 2005, 13, 3, 2005},
        {"929", 20, 7, 2018, 22, 7, 2018},    {"929", 3, 2, 2022, 6, 2, 2022},
        {"929", 2, 2, 2022, 2, 2, 2022},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstStudyDayFrom(cycleNamed(c.cycle), DateToDayNumber(c.day, c.month, c.year)),
                  DateToDayNumber(c.firstDay, c.firstMonth, c.firstYear))
            << c.cycle << " from " << c.day << "/" << c.month << "/" << c.year;
}

// The day of a cycle's n-th study day: יהושע א' in 929, the 380th day of Nach Yomi.
TEST(WorldCycles, StudyDayDates) {
    const WorldCycle& tanach = cycleNamed("929");
    const std::int32_t start = DateToDayNumber(tanach.start);
    EXPECT_EQ(StudyDayDate(tanach, start, 0), start);
    EXPECT_EQ(StudyDayDate(tanach, start, 4), DateToDayNumber(19, 7, 2018));
    EXPECT_EQ(StudyDayDate(tanach, start, 5), DateToDayNumber(22, 7, 2018));
    EXPECT_EQ(StudyDayDate(tanach, start, 187), DateToDayNumber(2, 4, 2019));
    EXPECT_EQ(StudyDayDate(tanach, start, 928), DateToDayNumber(2, 2, 2022));
    const WorldCycle& nach = cycleNamed("nach-yomi");
    EXPECT_EQ(StudyDayDate(nach, DateToDayNumber(nach.start), 380), DateToDayNumber(15, 2, 2025));
    const WorldCycle& weekly = cycleNamed("daf-weekly");
    EXPECT_EQ(StudyDayDate(weekly, DateToDayNumber(weekly.start), 2), DateToDayNumber(20, 3, 2005));
}

TEST(WorldCycles, UnitsOutsideTheCycleThrow) {
    const WorldCycle& daf = cycleNamed("daf-yomi");
    EXPECT_THROW(PlaceOfUnit(daf, -1), std::out_of_range);
    EXPECT_THROW(PlaceOfUnit(daf, 2711), std::out_of_range);
    EXPECT_EQ(PlaceOfUnit(daf, 2710), (CyclePlace{BavliFolio, 37, 72, 0}));
}

} // namespace
} // namespace darvona
