/*
 * Checks festivalDayOf, festivalNameOf and NoStudyDays::excludes against a separate reckoning
 * written by Hebrew date. kSpans lists the festival days by common-year month and day, and says
 * where each one applies. expectedOn maps a Hebrew date to the kind of day it should be, adding
 * the fast of Av, which moves to the 10th when the 9th is a Sabbath. The first test walks every
 * day of 5780–5800 in both settings, turning each day number into a Gregorian date and then a
 * Hebrew date. The other tests check chosen dates and each no-study choice.
 */
#include "calendar/FestivalDays.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

// Months of a common year; from Adar on a leap year numbers them one higher.
constexpr int kTishrei = 1;
constexpr int kNisan = 7;
constexpr int kSivan = 9;
constexpr int kAv = 11;

// In a leap year (Meuberet), months from Nisan on move up by one: Nisan 7 becomes 8 and Av 11
// becomes 12. Tishrei stays 1.
int monthIn(int commonMonth, int HY) {
    return commonMonth >= kNisan && Meuberet(HY) ? commonMonth + 1 : commonMonth;
}

// Converts a Hebrew date to a day number by way of the Gregorian date that DateHToL returns.
std::int32_t dayNumberOfH(int day, int commonMonth, int HY) {
    return DateToDayNumber(DateHToL(day, monthIn(commonMonth, HY), HY));
}

enum class Where { everywhere, inIsrael, outside };

// The festival calendar written out by Hebrew date, independent of the holiday table.
struct Span {
    // month uses common-year numbering and is converted by monthIn; first and last are inclusive
    // days of that month.
    int month, first, last;
    FestivalDay kind;
    Where where;
};
// For a given setting, applies() lets at most one span cover a day, so the first match is the only
// one. Yom tov days applying everywhere: Tishrei 1, 2, 10, 15, 22, Nisan 15, 21 and Sivan 6, which
// makes 8. Outside, Tishrei 16 and 23, Nisan 16 and 22, and Sivan 7 are added, which makes 13.
constexpr Span kSpans[] = {
    {kTishrei, 1, 2, FestivalDay::yomTov, Where::everywhere},
    {kTishrei, 10, 10, FestivalDay::yomTov, Where::everywhere},
    {kTishrei, 15, 15, FestivalDay::yomTov, Where::everywhere},
    {kTishrei, 16, 16, FestivalDay::cholHamoed, Where::inIsrael},
    {kTishrei, 16, 16, FestivalDay::yomTov, Where::outside},
    {kTishrei, 17, 21, FestivalDay::cholHamoed, Where::everywhere},
    {kTishrei, 22, 22, FestivalDay::yomTov, Where::everywhere},
    {kTishrei, 23, 23, FestivalDay::yomTov, Where::outside},
    {kNisan, 15, 15, FestivalDay::yomTov, Where::everywhere},
    {kNisan, 16, 16, FestivalDay::cholHamoed, Where::inIsrael},
    {kNisan, 16, 16, FestivalDay::yomTov, Where::outside},
    {kNisan, 17, 20, FestivalDay::cholHamoed, Where::everywhere},
    {kNisan, 21, 21, FestivalDay::yomTov, Where::everywhere},
    {kNisan, 22, 22, FestivalDay::yomTov, Where::outside},
    {kSivan, 6, 6, FestivalDay::yomTov, Where::everywhere},
    {kSivan, 7, 7, FestivalDay::yomTov, Where::outside},
};

// A span for outside applies only when outsideIsrael is true, and one for inIsrael only when it is
// false. Comparing (where == outside) with the flag covers both cases.
bool applies(Where where, bool outsideIsrael) {
    return where == Where::everywhere || (where == Where::outside) == outsideIsrael;
}

FestivalDay expectedOn(const MyDate& hebrew, bool outsideIsrael) {
    for (const Span& span : kSpans) {
        if (applies(span.where, outsideIsrael) &&
            monthIn(span.month, hebrew.Year) == hebrew.Month && hebrew.Day >= span.first &&
            hebrew.Day <= span.last) {
            return span.kind;
        }
    }
    const int av = monthIn(kAv, hebrew.Year);
    // Finds the weekday of 9 Av in the same Hebrew year. If that is the Sabbath, the fast is
    // expected on the 10th instead.
    const bool ninthOnSabbath = WeekdayOf(dayNumberOfH(9, kAv, hebrew.Year)) == kSabbath;
    if (hebrew.Month == av && hebrew.Day == (ninthOnSabbath ? 10 : 9)) {
        return FestivalDay::tishaBeAv;
    }
    return FestivalDay::ordinary;
}

TEST(FestivalDays, EveryDayOf5780To5800MatchesTheHebrewDates) {
    for (int HY = 5780; HY <= 5800; ++HY) {
        // The year runs from 1 Tishrei of HY up to 1 Tishrei of HY+1, not including it, so each
        // day is checked once and leap years get their extra month.
        const std::int32_t first = dayNumberOfH(1, kTishrei, HY);
        const std::int32_t next = dayNumberOfH(1, kTishrei, HY + 1);
        for (bool outside : {false, true}) {
            int yomTovDays = 0;
            for (std::int32_t n = first; n < next; ++n) {
                const MyDate g = DayNumberToDate(n);
                const MyDate h = DateLToH(g.Day, g.Month, g.Year);
                const FestivalDay kind = festivalDayOf(n, outside);
                ASSERT_EQ(kind, expectedOn(h, outside))
                    << MyDateToText(h) << (outside ? " outside Israel" : " in Israel");
                yomTovDays += kind == FestivalDay::yomTov ? 1 : 0;
            }
            // Matches the totals of kSpans: 8 yom tov days a year in Israel and 13 outside,
            // whatever the weekdays fall on.
            EXPECT_EQ(yomTovDays, outside ? 13 : 8) << HY;
        }
    }
}

// Dates as the calendars of those years print them.
TEST(FestivalDays, KnownYears) {
    struct Case {
        int day, month, year;
        FestivalDay inIsrael, outside;
        const char* name;
    };
    using enum FestivalDay;
    const Case cases[] = {
        // 5785 began on a Thursday: two festival days, then an ordinary Sabbath.
        {3, 10, 2024, yomTov, yomTov, "א' דראש השנה"},
        {4, 10, 2024, yomTov, yomTov, "ב' דראש השנה"},
        {5, 10, 2024, ordinary, ordinary, ""},
        {6, 10, 2024, ordinary, ordinary, "צום גדליה (נדחה)"},
        {12, 10, 2024, yomTov, yomTov, "יום כיפור"},
        {18, 10, 2024, cholHamoed, yomTov, "א' דחוהמ\"ס"},
        {23, 10, 2024, cholHamoed, cholHamoed, "הושענה רבא"},
        {24, 10, 2024, yomTov, yomTov, "שמיני עצרת וש\"ת"},
        {25, 10, 2024, ordinary, yomTov, "אסרו חג סוכות"},
        // 9 Av 5782 was a Sabbath: the fast moved to Sunday.
        {6, 8, 2022, ordinary, ordinary, ""},
        {7, 8, 2022, tishaBeAv, tishaBeAv, "תשעה באב (נדחה)"},
        {13, 8, 2024, tishaBeAv, tishaBeAv, "תשעה באב"},
        {23, 7, 2024, ordinary, ordinary, "צום י\"ז בתמוז"},
        // 5782 was a leap year; Pesach began on a Sabbath.
        {15, 2, 2022, ordinary, ordinary, "פורים קטן"},
        {16, 4, 2022, yomTov, yomTov, "א' פסח"},
        {17, 4, 2022, cholHamoed, yomTov, "א' חוהמ\"פ"},
        {18, 4, 2022, cholHamoed, cholHamoed, "ב' חוהמ\"פ"},
        {22, 4, 2022, yomTov, yomTov, "ז' פסח"},
        {23, 4, 2022, ordinary, yomTov, "אסרו חג הפסח"},
        {5, 6, 2022, yomTov, yomTov, "שבועות"},
        {6, 6, 2022, ordinary, yomTov, "אסרו חג שבועות"},
        {1, 12, 2024, ordinary, ordinary, "ראש חודש"},
        {31, 12, 2024, ordinary, ordinary, "ו'  דחנוכה  ראש חודש"},
        {7, 1, 2025, ordinary, ordinary, ""},
    };
    // The kind is checked in both settings. The name is checked only in Israel, and ordinary days
    // expect an empty name or the name of a minor day.
    for (const Case& c : cases) {
        const std::int32_t n = DateToDayNumber(c.day, c.month, c.year);
        EXPECT_EQ(festivalDayOf(n, false), c.inIsrael) << c.day << '/' << c.month << '/' << c.year;
        EXPECT_EQ(festivalDayOf(n, true), c.outside) << c.day << '/' << c.month << '/' << c.year;
        EXPECT_EQ(festivalNameOf(n, false), c.name) << c.day << '/' << c.month << '/' << c.year;
    }
    // The day after Shemini Atzeret is named differently outside Israel, where it is yom tov.
    EXPECT_EQ(festivalNameOf(DateToDayNumber(25, 10, 2024), true), "שמחת תורה");
}

// Uses 17 April 2022, the second day of Pesach. It is chol hamoed in Israel and yom tov outside,
// so the yomTov choice excludes it only outside and the cholHamoed choice only in Israel.
TEST(FestivalDays, EachNoStudyChoiceExcludesOnlyItsOwnKind) {
    const std::int32_t yomKippur = DateToDayNumber(12, 10, 2024);
    const std::int32_t cholHamoed = DateToDayNumber(20, 10, 2024);
    const std::int32_t tishaBeAv = DateToDayNumber(13, 8, 2024);
    const std::int32_t secondDayOfPesach = DateToDayNumber(17, 4, 2022);
    const std::int32_t ordinary = DateToDayNumber(14, 8, 2024);
    struct Case {
        NoStudyDays choice;
        bool yomKippur, cholHamoed, tishaBeAv, secondInIsrael, secondOutside;
    };
    const Case cases[] = {
        {{}, false, false, false, false, false},
        {{.yomTov = true}, true, false, false, false, true},
        {{.cholHamoed = true}, false, true, false, true, false},
        {{.tishaBeAv = true}, false, false, true, false, false},
        {{true, true, true}, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.choice.yomTov << c.choice.cholHamoed << c.choice.tishaBeAv);
        EXPECT_EQ(c.choice.excludes(yomKippur, false), c.yomKippur);
        EXPECT_EQ(c.choice.excludes(cholHamoed, true), c.cholHamoed);
        EXPECT_EQ(c.choice.excludes(tishaBeAv, false), c.tishaBeAv);
        EXPECT_EQ(c.choice.excludes(secondDayOfPesach, false), c.secondInIsrael);
        EXPECT_EQ(c.choice.excludes(secondDayOfPesach, true), c.secondOutside);
        // An ordinary day is never excluded, whatever the choice.
        EXPECT_FALSE(c.choice.excludes(ordinary, true));
    }
}

} // namespace
} // namespace darvona
