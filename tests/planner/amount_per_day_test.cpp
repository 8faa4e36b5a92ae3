#include "planner/AmountPerDay.h"

#include "calendar/GregorianCalendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace darvona {
namespace {

Tolerance percent(int value) {
    Tolerance tolerance;
    tolerance.percent = value;
    return tolerance;
}
Tolerance days(int value) {
    Tolerance tolerance;
    tolerance.kind = ToleranceKind::Days;
    tolerance.days = value;
    return tolerance;
}

std::int32_t day(const char* date) {
    return DateToDayNumber(*ParseDateText(date));
}

// A request for `values` from `start` to `end`, every weekday studied.
EndDateRequest between(const char* start, const char* end, BookEntry values) {
    EndDateRequest request;
    request.entry.schedule.startDay = day(start);
    request.entry.values = values;
    request.endDay = day(end);
    return request;
}

// Answers the fewer-units question and counts how often it was asked.
struct Answer {
    bool yes = false;
    int asked = 0;
    ConfirmFewerUnits callback() {
        return [this] {
            ++asked;
            return yes;
        };
    }
};

TEST(AmountForUnits, DividesAndAppliesTheTolerance) {
    struct Case {
        int units;
        int studyDays;
        Tolerance tolerance;
        EndDateOutcome outcome;
        int amount;
    };
    const Case cases[] = {
        {100, 30, percent(10), EndDateOutcome::Amount, 4}, // 10 left over take 4 days: 13 %
        {100, 30, days(5), EndDateOutcome::Amount, 3},     // 4 days is within 5
        {90, 30, percent(0), EndDateOutcome::Amount, 4},   // the percentage admits equality
        {90, 30, days(0), EndDateOutcome::Amount, 3},      // the days test does not
        {107, 10, percent(7), EndDateOutcome::Amount, 11}, // 7 left over take a day: 10 %
        // One unit left over still takes a whole sixth study day: 20 % of five, more than one.
        {106, 5, percent(10), EndDateOutcome::Amount, 22},
        {106, 5, days(0), EndDateOutcome::Amount, 22},
        {106, 5, days(1), EndDateOutcome::Amount, 21},
        {106, 5, percent(21), EndDateOutcome::Amount, 21},
        {2999, 30, percent(10), EndDateOutcome::Amount, 99},
        {2975, 30, percent(0), EndDateOutcome::TooLarge, 0}, // 99 rounded up to 100
        {3000, 30, percent(10), EndDateOutcome::TooLarge, 0},
        {5, 0, percent(10), EndDateOutcome::Amount, 5}, // no study day counts as one
    };
    for (const Case& c : cases) {
        Answer answer;
        const EndDateResult result =
            AmountForUnits(c.units, c.studyDays, c.tolerance, answer.callback());
        EXPECT_EQ(result.outcome, c.outcome) << c.units << " over " << c.studyDays;
        EXPECT_EQ(result.amount, c.amount) << c.units << " over " << c.studyDays;
        EXPECT_EQ(answer.asked, 0);
    }
}

TEST(AmountForUnits, FewerUnitsThanDaysAsksFirst) {
    for (const Tolerance tolerance : {percent(0), days(0)}) {
        Answer no;
        EXPECT_EQ(AmountForUnits(20, 30, tolerance, no.callback()).outcome,
                  EndDateOutcome::Declined);
        EXPECT_EQ(no.asked, 1);

        Answer yes;
        yes.yes = true;
        const EndDateResult result = AmountForUnits(20, 30, tolerance, yes.callback());
        EXPECT_EQ(result.outcome, EndDateOutcome::Amount);
        EXPECT_EQ(result.amount, 1);
        EXPECT_EQ(yes.asked, 1);
    }
}

TEST(CountStudyDays, OnlyTickedWeekdaysCount) {
    // 1 January 2005 was a Sabbath.
    struct Case {
        const char* start;
        const char* end;
        std::uint8_t weekdays; // bit k - 1 for weekday k
        int studyDays;
    };
    const Case cases[] = {
        {"1/1/2005", "30/1/2005", 0x7f, 30},
        {"1/1/2005", "30/1/2005", 0x00, 30}, // no day ticked: every day counts
        {"1/1/2005", "30/1/2005", 0x1f, 21}, // five Sabbaths and four Fridays out
        {"1/1/2005", "30/1/2005", 0x40, 5},
        {"7/1/2005", "8/1/2005", 0x1f, 0}, // a Friday and a Sabbath only
        {"1/1/2005", "1/1/2005", 0x40, 1},
        {"28/2/2004", "1/3/2004", 0x7f, 3}, // leap day
    };
    for (const Case& c : cases) {
        StudySchedule schedule;
        schedule.weekdays = c.weekdays;
        EXPECT_EQ(CountStudyDays(day(c.start), day(c.end), schedule, false), c.studyDays)
            << c.start << " to " << c.end << ' ' << int{c.weekdays};
    }
}

// Pesach 5782: Saturday 16 April 2022 to Saturday 23 April outside the Land of Israel (to the
// 22nd in it); its festival days are the 16th and 22nd, and the 17th and 23rd outside.
TEST(CountStudyDays, DaysKeptFreeForFestivalsDoNotCount) {
    struct Case {
        NoStudyDays free;
        bool outside;
        int studyDays; // of the 10 days from 15 to 24 April
    };
    const Case cases[] = {
        {{}, false, 10},
        {{.yomTov = true}, false, 8},
        {{.yomTov = true}, true, 6},
        {{.cholHamoed = true}, false, 5},
        {{.cholHamoed = true}, true, 6},
        {{true, true, true}, true, 2},
    };
    for (const Case& c : cases) {
        StudySchedule schedule;
        schedule.noStudy = c.free;
        EXPECT_EQ(CountStudyDays(day("15/4/2022"), day("24/4/2022"), schedule, c.outside),
                  c.studyDays)
            << c.free.yomTov << c.free.cholHamoed << c.outside;
    }
    // The planner divides by those days: the 20 mitzvot of בא take 2 a day over 10 days, but
    // over 8 the 4 left over need two more days, a quarter of the period, so 3 a day.
    EndDateRequest request =
        between("15/4/2022", "24/4/2022", ChinuchEntry{4, 1, 1, false, ChinuchEntry::kOnlyPortion});
    EXPECT_EQ(PlanAmountPerDay(request, [] { return true; }).amount, 2);
    request.entry.schedule.noStudy.yomTov = true;
    EXPECT_EQ(PlanAmountPerDay(request, [] { return true; }).amount, 3);
}

EndDateRequest kitzurFrom(int siman, int seif, const char* start, const char* end) {
    return between(start, end, KitzurEntry{siman, seif, 1});
}

TEST(PlanAmountPerDay, EndBeforeStartIsRefused) {
    for (const auto& [start, end] :
         {std::pair{"2/1/2005", "1/1/2005"}, std::pair{"01/01/2006", "31/12/2005"}}) {
        Answer answer;
        const EndDateResult result =
            PlanAmountPerDay(kitzurFrom(1, 1, start, end), answer.callback());
        EXPECT_EQ(result.outcome, EndDateOutcome::EndBeforeStart) << start << " to " << end;
        EXPECT_EQ(EndDateMessageNumber(result.outcome), 3);
        EXPECT_EQ(answer.asked, 0);
    }
}

TEST(PlanAmountPerDay, WholeClick) {
    Answer answer;
    // Siman 221 has 8 seifim; one study day, the start date being the end date.
    EndDateResult result =
        PlanAmountPerDay(kitzurFrom(221, 1, "7/1/2005", "7/1/2005"), answer.callback());
    EXPECT_EQ(result.outcome, EndDateOutcome::Amount);
    EXPECT_EQ(result.amount, 8);

    // No ticked weekday in the period: the units go to a single day.
    EndDateRequest request = kitzurFrom(221, 1, "7/1/2005", "8/1/2005");
    request.entry.schedule.weekdays = 0x1f;
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).amount, 8);
    EXPECT_EQ(answer.asked, 0);

    // 4 seifim over 30 days: asked, and only Yes gives an amount.
    request = kitzurFrom(221, 5, "1/1/2005", "30/1/2005");
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).outcome, EndDateOutcome::Declined);
    answer.yes = true;
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).amount, 1);
    EXPECT_EQ(answer.asked, 2);

    // Isaiah to Malachi, 4978 verses over 2005: 13 a day leaves 233 verses, 18 days at 13.
    request = between("01/01/2005", "31/12/2005", ProphetsEntry{Book::Neviim, 7});
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).amount, 13); // 18 days is 4.9 %
    request.tolerance = days(5);
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).amount, 14);

    // The whole Torah in one day.
    request = between("1/1/2005", "1/1/2005", TorahEntry{});
    result = PlanAmountPerDay(request, answer.callback());
    EXPECT_EQ(result.outcome, EndDateOutcome::TooLarge);
    EXPECT_EQ(EndDateMessageNumber(result.outcome), 5);
}

// The 106 verses of ויגש from Sunday 13 December 2026, Sunday to Thursday, to Friday the 18th:
// 21 a day would need Sunday the 20th for the last verse, so 22, ending on Thursday.
TEST(PlanAmountPerDay, TellsTheLastStudyDayAtTheAmount) {
    EndDateRequest request = between("13/12/2026", "18/12/2026",
                                     TorahEntry{1, 44, 18, 1, TorahEntry::kLimitToPortion, 11});
    request.entry.schedule.weekdays = 0x1f;
    EndDateResult result = PlanAmountPerDay(request, [] { return true; });
    EXPECT_EQ(result.amount, 22);
    EXPECT_EQ(result.lastDay, day("17/12/2026"));

    request.tolerance = days(1);
    result = PlanAmountPerDay(request, [] { return true; });
    EXPECT_EQ(result.amount, 21);
    EXPECT_EQ(result.lastDay, day("20/12/2026")) << "past the end date, within the tolerance";

    request.entry.values = KitzurEntry{221, 1, 1};
    request.endDay = request.entry.schedule.startDay - 1;
    EXPECT_EQ(PlanAmountPerDay(request, [] { return true; }).lastDay, std::nullopt);
}

TEST(PlanAmountPerDay, TorahAliyotHaveNothingToCount) {
    const EndDateResult result = PlanAmountPerDay(
        between("1/1/2005", "2/1/2005", TorahEntry{1, 1, 1, 1, TorahEntry::kStartAt, 1, 3}),
        [] { return true; });
    EXPECT_EQ(result.outcome, EndDateOutcome::NothingToCount);
    EXPECT_EQ(EndDateMessageNumber(result.outcome), 0);
}

} // namespace
} // namespace darvona
