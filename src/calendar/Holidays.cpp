/*
 * Names a Hebrew date from a fixed table of feasts keyed by month name and day. Each entry carries
 * a condition on the weekday, the year type or the place. ShemChag finds the weekday by converting
 * the date to a Gregorian date, maps the month number to a name with the leap year in mind, and
 * takes the first entry that matches. It returns "name,kind". On day 1 or 30 it gives the
 * new-month name instead, except on Rosh Hashanah, and joins that name to Chanukah's.
 */
#include "calendar/Holidays.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"

#include <array>
#include <string_view>

namespace darvona {

// A UTF-8 א takes two bytes plus the terminator; the table names and ShemChag's substring searches
// compare UTF-8 bytes.
static_assert(sizeof("א") == 3, "Hebrew literals must be compiled as UTF-8");

namespace {

// Months by name rather than by number, since a leap year shifts the numbers from Adar on.
enum Month {
    // The numbers follow a leap year's months; monthByName raises common-year numbers from Adar on
    // by one to meet them.
    tishrei = 1,
    kislev = 3,
    tevet = 4,
    shevat = 5,
    adarI = 6,
    adar = 7, // Adar of a common year, Adar II of a leap year
    nisan = 8,
    iyar = 9,
    sivan = 10,
    tammuz = 11,
    av = 12,
    elul = 13,
};

// The condition an entry needs besides its date: weekday tests use WeekdayOf's 1-7 numbering,
// outside and inIsrael test the place, and deficient and notDeficient test the year type.
enum class When {
    always,
    sabbath,
    notSabbath,
    sunday,
    thursday,
    outside,
    inIsrael,
    deficient,
    notDeficient
};

struct Feast {
    Month month;
    int day;
    When when;
    std::string_view name;
    // Appended after a comma to the name in ShemChag's result.
    char kind;
};

constexpr int deficientYear = 3;

// A fast that falls on a Sabbath moves: the fasts of Gedaliah, of 17 Tammuz and of 9 Av to the
// Sunday after, the fast of Esther to the Thursday before.
constexpr std::array feasts{
    Feast{tishrei, 1, When::always, "א' דראש השנה", kHolidayFestival},
    Feast{tishrei, 2, When::always, "ב' דראש השנה", kHolidayFestival},
    Feast{tishrei, 3, When::notSabbath, "צום גדליה", kHolidayFast},
    Feast{tishrei, 4, When::sunday, "צום גדליה (נדחה)", kHolidayFast},
    Feast{tishrei, 9, When::always, "ערב יום כיפור", kHolidayEve},
    Feast{tishrei, 10, When::always, "יום כיפור", kHolidayFestival},
    Feast{tishrei, 14, When::always, "ערב סוכות", kHolidayEve},
    Feast{tishrei, 15, When::always, "א' סוכות", kHolidayFestival},
    Feast{tishrei, 16, When::outside, "ב' סוכות(יו\"ט שני)", kHolidayFestival},
    Feast{tishrei, 16, When::inIsrael, "א' דחוהמ\"ס", kHolidayIntermediate},
    Feast{tishrei, 17, When::sabbath, "שבת חוהמ\"ס", kHolidayIntermediate},
    Feast{tishrei, 17, When::notSabbath, "ב' דחוהמ\"ס", kHolidayIntermediate},
    Feast{tishrei, 18, When::always, "ג' דחוהמ\"ס", kHolidayIntermediate},
    Feast{tishrei, 19, When::sabbath, "שבת חוהמ\"ס", kHolidayIntermediate},
    Feast{tishrei, 19, When::notSabbath, "ד' דחוהמ\"ס", kHolidayIntermediate},
    Feast{tishrei, 20, When::sabbath, "שבת חוהמ\"ס", kHolidayIntermediate},
    Feast{tishrei, 20, When::notSabbath, "ה' דחוהמ\"ס", kHolidayIntermediate},
    Feast{tishrei, 21, When::always, "הושענה רבא", kHolidayIntermediate},
    // In the Land of Israel the rejoicing of the Torah is kept on Shemini Atzeret itself.
    Feast{tishrei, 22, When::outside, "שמיני עצרת", kHolidayFestival},
    Feast{tishrei, 22, When::inIsrael, "שמיני עצרת וש\"ת", kHolidayFestival},
    Feast{tishrei, 23, When::outside, "שמחת תורה", kHolidayFestival},
    Feast{tishrei, 23, When::inIsrael, "אסרו חג סוכות", kHolidayOther},
    Feast{kislev, 25, When::always, "א'  דחנוכה", kHolidayOther},
    Feast{kislev, 26, When::always, "ב'  דחנוכה", kHolidayOther},
    Feast{kislev, 27, When::always, "ג'  דחנוכה", kHolidayOther},
    Feast{kislev, 28, When::always, "ד'  דחנוכה", kHolidayOther},
    Feast{kislev, 29, When::always, "ה'  דחנוכה", kHolidayOther},
    Feast{kislev, 30, When::always, "ו'  דחנוכה", kHolidayOther},
    // Without a 30 Kislev in a deficient year, Chanukah reaches 3 Tevet.
    Feast{tevet, 1, When::deficient, "ו'  דחנוכה", kHolidayOther},
    Feast{tevet, 1, When::notDeficient, "ז'  דחנוכה", kHolidayOther},
    Feast{tevet, 2, When::deficient, "ז'  דחנוכה", kHolidayOther},
    Feast{tevet, 2, When::notDeficient, "ח'  דחנוכה", kHolidayOther},
    Feast{tevet, 3, When::deficient, "ח'  דחנוכה", kHolidayOther},
    Feast{tevet, 10, When::always, "עשרה בטבת", kHolidayFast},
    Feast{shevat, 15, When::always, "ט\"ו בשבט", kHolidayOther},
    Feast{adarI, 14, When::always, "פורים קטן", kHolidayOther},
    Feast{adarI, 15, When::always, "שושן פורים קטן", kHolidayOther},
    Feast{adar, 11, When::thursday, "תענית אסתר(הוקדם)", kHolidayFast},
    Feast{adar, 13, When::notSabbath, "תענית אסתר", kHolidayFast},
    Feast{adar, 14, When::always, "פורים", kHolidayOther},
    Feast{adar, 15, When::always, "שושן פורים", kHolidayOther},
    Feast{nisan, 14, When::always, "ערב פסח", kHolidayEve},
    Feast{nisan, 15, When::always, "א' פסח", kHolidayFestival},
    Feast{nisan, 16, When::outside, "ב' פסח(יו\"ט שני)", kHolidayFestival},
    Feast{nisan, 16, When::inIsrael, "א' חוהמ\"פ", kHolidayIntermediate},
    Feast{nisan, 17, When::sabbath, "שבת חוהמ\"פ", kHolidayIntermediate},
    Feast{nisan, 17, When::notSabbath, "ב' חוהמ\"פ", kHolidayIntermediate},
    Feast{nisan, 18, When::always, "ג' חוהמ\"פ", kHolidayIntermediate},
    Feast{nisan, 19, When::sabbath, "שבת חוהמ\"פ", kHolidayIntermediate},
    Feast{nisan, 19, When::notSabbath, "ד' חוהמ\"פ", kHolidayIntermediate},
    Feast{nisan, 20, When::always, "ה' חוהמ\"פ", kHolidayIntermediate},
    Feast{nisan, 21, When::always, "ז' פסח", kHolidayFestival},
    Feast{nisan, 22, When::outside, "ח' פסח(יו\"ט שני)", kHolidayFestival},
    Feast{nisan, 22, When::inIsrael, "אסרו חג הפסח", kHolidayOther},
    Feast{iyar, 14, When::always, "פסח שני", kHolidayOther},
    Feast{iyar, 18, When::always, "ל\"ג בעומר", kHolidayOther},
    Feast{sivan, 5, When::always, "ערב שבועות", kHolidayEve},
    Feast{sivan, 6, When::always, "שבועות", kHolidayFestival},
    Feast{sivan, 7, When::outside, "ב' שבועות(יו\"ט שני)", kHolidayFestival},
    Feast{sivan, 7, When::inIsrael, "אסרו חג שבועות", kHolidayOther},
    Feast{tammuz, 17, When::notSabbath, "צום י\"ז בתמוז", kHolidayFast},
    Feast{tammuz, 18, When::sunday, "צום י\"ז בתמוז (נדחה)", kHolidayFast},
    Feast{av, 9, When::notSabbath, "תשעה באב", kHolidayFast},
    Feast{av, 10, When::sunday, "תשעה באב (נדחה)", kHolidayFast},
    Feast{elul, 29, When::always, "ערב ראש השנה", kHolidayOther},
};

// The facts of one day that each When is checked against; yearType is the caller's 3-5 value and
// is not recomputed here.
struct DayFacts {
    int weekday;
    int yearType;
    bool outsideIsrael;
};

bool holds(When when, const DayFacts& facts) {
    switch (when) {
    case When::always:
        return true;
    case When::sabbath:
        return facts.weekday == kSabbath;
    case When::notSabbath:
        return facts.weekday != kSabbath;
    case When::sunday:
        return facts.weekday == kSunday;
    case When::thursday:
        return facts.weekday == kThursday;
    case When::outside:
        return facts.outsideIsrael;
    case When::inIsrael:
        return !facts.outsideIsrael;
    case When::deficient:
        return facts.yearType == deficientYear;
    case When::notDeficient:
        return facts.yearType != deficientYear;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

// In a common year Nisan is month 7 and becomes 8 (nisan), and Adar is 6 and becomes 7 (adar), so
// the adarI entries match only in a leap year; Shevat and the months before it keep their numbers.
int monthByName(int monthNumber, bool leapYear) {
    return monthNumber <= shevat || leapYear ? monthNumber : monthNumber + 1;
}

// Entries sharing a month and day have opposite conditions, so at most one can match. Example: 9
// Av on a Sabbath matches nothing, and the Sunday after it matches the 10 Av entry. Null when no
// entry matches.
const Feast* findFeast(const MyDate& date, bool leapYear, const DayFacts& facts) {
    const int month = monthByName(date.Month, leapYear);
    for (const Feast& feast : feasts) {
        if (feast.month == month && feast.day == date.Day && holds(feast.when, facts)) {
            return &feast;
        }
    }
    return nullptr;
}

} // namespace

// date is a Hebrew date as HebrewCalendar numbers it; YearType and leapYear are taken as given and
// must belong to date.Year. The weekday comes from the Gregorian date converted to a day number.
std::string ShemChag(const MyDate& date, int YearType, bool leapYear, bool outsideIsrael) {
    const MyDate gregorian = DateHToL(date.Day, date.Month, date.Year);
    const DayFacts facts{WeekdayOf(DateToDayNumber(gregorian)), YearType, outsideIsrael};
    const Feast* feast = findFeast(date, leapYear, facts);
    // Days 1 and 30 both count as new-month days.
    const bool newMonthDay = date.Day == 1 || date.Day == 30;
    // Rosh Hashanah keeps its own festival name although it falls on 1 Tishrei.
    if (!newMonthDay ||
        (feast != nullptr && feast->name.find("ראש השנה") != std::string_view::npos)) {
        // The result is the name, a comma and the kind character; it is empty when no entry
        // matched.
        return feast == nullptr ? std::string{} : std::string{feast->name} + ',' + feast->kind;
    }
    // 30 Kislev and 1 Tevet are both Chanukah and a new-month day: the Chanukah name is followed
    // by the new-month name, and the kind is always other.
    if (feast != nullptr && feast->name.find("חנוכה") != std::string_view::npos) {
        return std::string{feast->name} + "  ראש חודש," + kHolidayOther;
    }
    // Any other new-month day returns the bare name, with no comma or kind after it.
    return "ראש חודש";
}

} // namespace darvona
