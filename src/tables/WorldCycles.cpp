/*
 * Lists the shared learning cycles as one compile-time array of WorldCycle rows, which callers
 * read whole through WorldCycles or one at a time by command-line name through FindWorldCycle.
 * Each row fixes its books, pace, study weekdays, a known first day and the cycle length in days,
 * and studiesOn reads a row's weekday text.
 */
#include "tables/WorldCycles.h"

#include "calendar/GregorianCalendar.h"

namespace darvona {
namespace {

// One character per weekday from Sunday on; studiesOn takes any character but '0' as a study day,
// so "1234500" studies Sunday to Thursday and "1000000" Sunday only.
constexpr std::string_view kEveryDay = "1234567";

using enum CycleUnit;

// Array order is the order WorldCycles hands out, and FindWorldCycle returns the first row with a
// matching name, so a later row with a repeated name is never found. partCount must equal the
// number of parts filled in, since units() exposes only that many. Lengths are in days, so the
// weekly rows multiply weeks by kDaysInWeek: 2711 weeks give 18,977 days.
constexpr std::array kCycles{
    // Cycle 14 began with ברכות ב' on 5 January 2020, the day after cycle 13 ended with נדה ע"ג.
    WorldCycle{.cliName = "daf-yomi",
               .hebrewCaption = "דף היומי",
               .englishCaption = "Daf Yomi",
               .parts = {BavliFolio},
               .partCount = 1,
               .amount = 1,
               .weekdays = kEveryDay,
               .start = {5, 1, 2020},
               .startNumber = 14,
               .length = 2711,
               .dailyFolio = true},
    WorldCycle{.cliName = "amud-yomi",
               .hebrewCaption = "עמוד היומי",
               .englishCaption = "Amud Yomi",
               .parts = {BavliPageSide},
               .partCount = 1,
               .amount = 1,
               .weekdays = kEveryDay,
               .start = {16, 10, 2023},
               .startNumber = 0,
               .length = 5406},
    // Begun on the Sunday after the daf-yomi cycle of 2 March 2005; 2,711 weeks a cycle.
    WorldCycle{.cliName = "daf-weekly",
               .hebrewCaption = "דף השבוע",
               .englishCaption = "Daf Weekly",
               .parts = {BavliFolio},
               .partCount = 1,
               .amount = 1,
               .weekdays = "1000000",
               .start = {6, 3, 2005},
               .startNumber = 0,
               .length = 2711 * kDaysInWeek},
    // Two of the 4,192 mishnayot a day.
    WorldCycle{.cliName = "mishna-yomit",
               .hebrewCaption = "משנה יומית",
               .englishCaption = "Mishna Yomit",
               .parts = {Mishna},
               .partCount = 1,
               .amount = 2,
               .weekdays = kEveryDay,
               .start = {25, 12, 2021},
               .startNumber = 0,
               .length = 2096},
    WorldCycle{.cliName = "perek-yomi",
               .hebrewCaption = "פרק יומי",
               .englishCaption = "Perek Yomi",
               .parts = {MishnaChapter},
               .partCount = 1,
               .amount = 1,
               .weekdays = kEveryDay,
               .start = {2, 9, 2023},
               .startNumber = 0,
               .length = 525},
    WorldCycle{.cliName = "nach-yomi",
               .hebrewCaption = "נ\"ך יומי",
               .englishCaption = "Nach Yomi",
               .parts = {NeviimChapter, KetuvimChapter},
               .partCount = 2,
               .amount = 1,
               .weekdays = kEveryDay,
               .start = {1, 2, 2024},
               .startNumber = 0,
               .length = 742},
    // The second cycle; the first began on 21 December 2014. The 929th chapter falls on a
    // Wednesday and the next cycle begins on the Sunday after, 186 weeks from the start.
    WorldCycle{.cliName = "929",
               .hebrewCaption = "929",
               .englishCaption = "929",
               .parts = {TorahChapter, NeviimChapter, KetuvimChapter},
               .partCount = 3,
               .amount = 1,
               .weekdays = "1234500",
               .start = {15, 7, 2018},
               .startNumber = 2,
               .length = 186 * kDaysInWeek},
};

} // namespace

// Checks the range before indexing, so weekday 0 or one past the mask's length gives false instead
// of reading outside it. For "1234500", weekday 5 reads '5' and studies; weekday 6 reads '0' and
// does not.
bool WorldCycle::studiesOn(int weekday) const {
    return weekday >= 1 && weekday <= static_cast<int>(weekdays.size()) &&
           weekdays[static_cast<std::size_t>(weekday - 1)] != '0';
}

std::span<const WorldCycle> WorldCycles() {
    return kCycles;
}

// A linear, exact, case-sensitive match; the pointer aims into the static array, so it stays valid
// for the whole run.
const WorldCycle* FindWorldCycle(std::string_view cliName) {
    for (const WorldCycle& cycle : kCycles)
        if (cycle.cliName == cliName)
            return &cycle;
    return nullptr;
}

} // namespace darvona
