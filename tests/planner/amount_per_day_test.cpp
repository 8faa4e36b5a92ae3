#include "planner/AmountPerDay.h"

#include "calendar/GregorianCalendar.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

EndDateRequest between(const char* start, const char* end) {
    EndDateRequest request;
    request.startDate = start;
    request.endDate = end;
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
        {100, 30, percent(10), EndDateOutcome::Amount, 4}, // overrun 3.33 days is 11 % of 30
        {100, 30, days(5), EndDateOutcome::Amount, 3},     // 3.33 days is within 5
        {90, 30, percent(0), EndDateOutcome::Amount, 4},   // the percentage admits equality
        {90, 30, days(0), EndDateOutcome::Amount, 3},      // the days test does not
        {107, 10, percent(7), EndDateOutcome::Amount, 11}, // 0.7 / 10 = 7 % exactly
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
        const char* weekDays;
        int studyDays;
    };
    const Case cases[] = {
        {"1/1/2005", "30/1/2005", "1234567", 30},
        {"1/1/2005", "30/1/2005", "0000000", 30}, // no day ticked: every day counts
        {"1/1/2005", "30/1/2005", "1234500", 21}, // five Sabbaths and four Fridays out
        {"1/1/2005", "30/1/2005", "0000007", 5},
        {"7/1/2005", "8/1/2005", "1234500", 0}, // a Friday and a Sabbath only
        {"1/1/2005", "1/1/2005", "0000007", 1},
        {"28/2/2004", "1/3/2004", "1234567", 3}, // leap day
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountStudyDays(*ParseDateText(c.start), *ParseDateText(c.end), c.weekDays),
                  c.studyDays)
            << c.start << " to " << c.end << ' ' << c.weekDays;
}

EndDateRequest kitzurFrom(int simanIndex, int seifIndex, const char* start, const char* end) {
    EndDateRequest request = between(start, end);
    request.panel.book = Book::Kitzur;
    request.panel.kitzur = {simanIndex, seifIndex};
    return request;
}

TEST(PlanAmountPerDay, DateTextsAreCheckedInOrder) {
    struct Case {
        const char* start;
        const char* end;
        EndDateOutcome outcome;
        int message;
    };
    const Case cases[] = {
        {"31/02/2005", "1/3/2005", EndDateOutcome::InvalidStartDate, 1},
        {"", "", EndDateOutcome::InvalidStartDate, 1},
        {"1/1/2005", "1/13/2005", EndDateOutcome::InvalidEndDate, 2},
        {"2/1/2005", "1/1/2005", EndDateOutcome::EndBeforeStart, 3},
        {"01/01/2006", "31/12/2005", EndDateOutcome::EndBeforeStart, 3},
    };
    for (const Case& c : cases) {
        Answer answer;
        const EndDateResult result =
            PlanAmountPerDay(kitzurFrom(0, 0, c.start, c.end), answer.callback());
        EXPECT_EQ(result.outcome, c.outcome) << c.start << " to " << c.end;
        EXPECT_EQ(EndDateMessageNumber(result.outcome), c.message);
        EXPECT_EQ(answer.asked, 0);
    }
}

TEST(PlanAmountPerDay, WholeClick) {
    Answer answer;
    // Siman 221 has 8 seifim; one study day, the start date being the end date.
    EndDateResult result =
        PlanAmountPerDay(kitzurFrom(220, 0, "7/1/2005", "7/1/2005"), answer.callback());
    EXPECT_EQ(result.outcome, EndDateOutcome::Amount);
    EXPECT_EQ(result.amount, 8);

    // No ticked weekday in the period: the units go to a single day.
    EndDateRequest request = kitzurFrom(220, 0, "7/1/2005", "8/1/2005");
    request.weekDays = "1234500";
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).amount, 8);
    EXPECT_EQ(answer.asked, 0);

    // 4 seifim over 30 days: asked, and only Yes gives an amount.
    request = kitzurFrom(220, 4, "1/1/2005", "30/1/2005");
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).outcome, EndDateOutcome::Declined);
    answer.yes = true;
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).amount, 1);
    EXPECT_EQ(answer.asked, 2);

    // Isaiah to Malachi, 4978 verses over 2005: 13 a day leaves 233 verses, 18 days at 13.
    request = between("01/01/2005", "31/12/2005");
    request.panel.book = Book::Neviim;
    request.panel.neviim.CmbSefer = 6;
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).amount, 13); // 18 days is 4.9 %
    request.tolerance = days(5);
    EXPECT_EQ(PlanAmountPerDay(request, answer.callback()).amount, 14);

    // The whole Torah in one day.
    request = between("1/1/2005", "1/1/2005");
    request.panel.book = Book::Torah;
    result = PlanAmountPerDay(request, answer.callback());
    EXPECT_EQ(result.outcome, EndDateOutcome::TooLarge);
    EXPECT_EQ(EndDateMessageNumber(result.outcome), 5);
}

TEST(PlanAmountPerDay, SeferHaChinuchHasNoCount) {
    EndDateRequest request = between("1/1/2005", "2/1/2005");
    request.panel.book = Book::Chinuch;
    EXPECT_THROW(PlanAmountPerDay(request, [] { return true; }), std::invalid_argument);
}

} // namespace
} // namespace darvona
