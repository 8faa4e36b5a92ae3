#include "MyDatePrinter.h"
#include "calendar/FestivalDays.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/Holidays.h"
#include "calendar/TorahReadings.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#ifdef DARVONA_HAVE_LIBHDATE
#include <hdate.h>
#endif

namespace darvona {
namespace {

#ifdef DARVONA_HAVE_LIBHDATE

// libhdate numbers Tishrei to Elul 1 to 12 and puts Adar I and Adar II of a leap year at 13 and
// 14; here a leap year runs Tishrei to Elul as 1 to 13.
int monthFromLibhdate(int month, bool leapYear) {
    if (!leapYear || month <= 5) {
        return month;
    }
    if (month >= 13) {
        return month - 7;
    }
    return month + 1;
}

int monthToLibhdate(int month, bool leapYear) {
    if (!leapYear || month <= 5) {
        return month;
    }
    if (month <= 7) {
        return month + 7;
    }
    return month - 1;
}

TEST(LibhdateCrossCheck, EveryDayFrom1800To2300ConvertsAlike) {
    const std::int32_t first = DateToDayNumber(1, 1, 1800);
    const std::int32_t last = DateToDayNumber(31, 12, 2300);
    const int julianOffset = hdate_gdate_to_jd(1, 1, 1800) - first;
    for (std::int32_t n = first; n <= last; ++n) {
        const MyDate g = DayNumberToDate(n);
        int day = 0, month = 0, year = 0, tishrei = 0, nextTishrei = 0;
        hdate_jd_to_gdate(n + julianOffset, &day, &month, &year);
        ASSERT_EQ(g, MakeMyDate(day, month, year)) << n;
        hdate_jd_to_hdate(n + julianOffset, &day, &month, &year, &tishrei, &nextTishrei);
        const MyDate expected = MakeMyDate(day, monthFromLibhdate(month, Meuberet(year)), year);
        ASSERT_EQ(DateLToH(g.Day, g.Month, g.Year), expected) << MyDateToText(g);
        ASSERT_EQ(DateHToL(expected.Day, expected.Month, expected.Year), g) << n;
        ASSERT_EQ(DateToDayNumber(YomL(year)), tishrei - julianOffset) << year;
    }
}

// libhdate's number for each of our names. It marks neither the eves of Yom Kippur, Sukkot,
// Pesach and the new year, nor the minor Purim, the second Pesach or the day after a festival
// (0 here); in the Land of Israel its Shemini Atzeret is the day of Simchat Torah too.
const std::pair<std::string_view, int> libhdateNumbers[] = {
    {"ערב ראש השנה", 0},  {"א' דראש השנה", 1}, {"ב' דראש השנה", 2}, {"צום גדליה", 3},
    {"ערב יום כיפור", 0}, {"יום כיפור", 4},    {"ערב סוכות", 0},    {"א' סוכות", 5},
    {"ב' סוכות", 31},     {"חוהמ\"ס", 6},      {"הושענה רבא", 7},   {"שמיני עצרת", 27},
    {"שמחת תורה", 8},     {"אסרו חג", 0},      {"חנוכה", 9},        {"עשרה בטבת", 10},
    {"ט\"ו בשבט", 11},    {"פורים קטן", 0},    {"תענית אסתר", 12},  {"שושן פורים", 14},
    {"פורים", 13},        {"ערב פסח", 0},      {"א' פסח", 15},      {"ב' פסח", 32},
    {"חוהמ\"פ", 16},      {"ז' פסח", 28},      {"ח' פסח", 29},      {"פסח שני", 0},
    {"ל\"ג בעומר", 18},   {"ערב שבועות", 19},  {"ב' שבועות", 30},   {"שבועות", 20},
    {"בתמוז", 21},        {"תשעה באב", 22},    {"ראש חודש", 0},
};

int libhdateNumberOf(const std::string& name) {
    if (name.empty()) {
        return 0;
    }
    for (const auto& [part, number] : libhdateNumbers) {
        if (name.find(part) != std::string::npos) {
            return number;
        }
    }
    ADD_FAILURE() << "no libhdate number for " << name;
    return -1;
}

// Days that libhdate marks and this calendar does not: the days of the State of Israel and
// Tu B'Av.
int withoutModernDays(int number) {
    const bool modern = number == 17 || (number >= 23 && number <= 26) || number >= 33;
    return modern ? 0 : number;
}

TEST(LibhdateCrossCheck, FestivalsOfACenturyAgree) {
    for (int HY = 5700; HY <= 5800; ++HY) {
        int yearType = 0;
        const bool leapYear = Meuberet(HY);
        const int yearLength = DateToDayNumber(YomL(HY + 1)) - DateToDayNumber(YomL(HY));
        for (int d = 1; d <= yearLength; ++d) {
            const MyDate date = DateFromDayInYearH(d, HY, yearType);
            hdate_struct h{};
            hdate_set_hdate(&h, date.Day, monthToLibhdate(date.Month, leapYear), HY);
            for (bool outside : {false, true}) {
                const std::string name = ShemChag(date, yearType, leapYear, outside);
                ASSERT_EQ(libhdateNumberOf(name), withoutModernDays(hdate_get_holyday(&h, outside)))
                    << MyDateToText(date) << (outside ? " outside Israel: " : " in Israel: ")
                    << name;
            }
        }
    }
}

// libhdate's own kinds: 1 a festival day (Yom Kippur too), 3 an intermediate day; 22 is its 9 Av.
FestivalDay libhdateFestivalDay(int holyday) {
    constexpr int festivalType = 1;
    constexpr int intermediateType = 3;
    constexpr int tishaBeAv = 22;
    if (holyday == tishaBeAv) {
        return FestivalDay::tishaBeAv;
    }
    switch (hdate_get_holyday_type(holyday)) {
    case festivalType:
        return FestivalDay::yomTov;
    case intermediateType:
        return FestivalDay::cholHamoed;
    default:
        return FestivalDay::ordinary;
    }
}

TEST(LibhdateCrossCheck, NoStudyDaysOfACenturyAgree) {
    const std::int32_t first = DateToDayNumber(YomL(5700));
    const std::int32_t last = DateToDayNumber(YomL(5801));
    const int julianOffset = hdate_gdate_to_jd(1, 1, 1800) - DateToDayNumber(1, 1, 1800);
    for (std::int32_t n = first; n < last; ++n) {
        hdate_struct h{};
        hdate_set_jd(&h, n + julianOffset);
        for (bool outside : {false, true}) {
            ASSERT_EQ(festivalDayOf(n, outside),
                      libhdateFestivalDay(hdate_get_holyday(&h, outside ? 1 : 0)))
                << MyDateToText(DayNumberToDate(n)) << (outside ? " outside Israel" : "");
        }
    }
}

// libhdate's number for a Sabbath's reading: the portion, or 55-61 for the pairs read together
// (ויקהל-פקודי, תזריע-מצורע, אחרי מות-קדושים, בהר-בחקתי, חקת-בלק, מטות-מסעי, נצבים-וילך), and 0
// for a festival. It gives a Sabbath that is Shemini Atzeret וזאת הברכה, which no week reads.
int libhdateReading(const SabbathReading& reading) {
    constexpr int firstOfPairs[] = {22, 27, 29, 32, 39, 42, 51};
    constexpr int firstPairNumber = 55;
    if (reading.joined == 0)
        return reading.portion;
    for (int pair = 0; pair < 7; ++pair)
        if (firstOfPairs[pair] == reading.portion && reading.joined == reading.portion + 1)
            return firstPairNumber + pair;
    return -1;
}

TEST(LibhdateCrossCheck, WeeklyReadingsOfFourCenturiesAgree) {
    const int julianOffset = hdate_gdate_to_jd(1, 1, 1800) - DateToDayNumber(1, 1, 1800);
    const std::int32_t first = DateToDayNumber(YomL(5600));
    const std::int32_t last = DateToDayNumber(YomL(6001));
    for (std::int32_t sabbath = first + (7 - WeekdayOf(first)); sabbath < last; sabbath += 7) {
        hdate_struct h{};
        hdate_set_jd(&h, sabbath + julianOffset);
        for (bool outside : {false, true}) {
            int expected = hdate_get_parasha(&h, outside ? 1 : 0);
            if (expected == kVezotHaberakha)
                expected = 0;
            ASSERT_EQ(libhdateReading(WeekReading(sabbath, outside)), expected)
                << MyDateToText(DayNumberToDate(sabbath)) << (outside ? " outside Israel" : "");
        }
    }
}

#else

TEST(LibhdateCrossCheck, NeedsLibhdate) {
    GTEST_SKIP() << "libhdate was not found when the tests were configured";
}

#endif

} // namespace
} // namespace darvona
