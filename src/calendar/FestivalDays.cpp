/*
 * Classifies a day by parsing the holiday text ShemChag gives for its Hebrew date. A kind byte,
 * standing alone after the text's last comma, marks festival, intermediate day or fast;
 * festivalNameOf keeps the text before that comma. NoStudyDays maps each kind to its own flag.
 */
#include "calendar/FestivalDays.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/Holidays.h"

#include <string_view>

namespace darvona {

// A Hebrew letter is two UTF-8 bytes plus the terminator, and the name matching below compares
// UTF-8 bytes.
static_assert(sizeof("א") == 3, "Hebrew literals must be compiled as UTF-8");

namespace {

// The fast keeps this name also when it is deferred to the Sunday.
constexpr std::string_view kTishaBeAvName = "תשעה באב";

std::string holidayTextOf(std::int32_t dayNumber, bool outsideIsrael) {
    const MyDate gregorian = DayNumberToDate(dayNumber);
    const MyDate hebrew = DateLToH(gregorian.Day, gregorian.Month, gregorian.Year);
    return ShemChag(hebrew, SugShana(hebrew.Year), Meuberet(hebrew.Year), outsideIsrael);
}

} // namespace

FestivalDay festivalDayOf(std::int32_t dayNumber, bool outsideIsrael) {
    const std::string text = holidayTextOf(dayNumber, outsideIsrael);
    const std::size_t comma = text.rfind(',');
    // The kind counts only when exactly one byte follows the last comma; a text without a comma,
    // or with more after it, is an ordinary day.
    if (comma == std::string::npos || comma + 2 != text.size()) {
        return FestivalDay::ordinary;
    }
    switch (text.back()) {
    case kHolidayFestival:
        return FestivalDay::yomTov;
    case kHolidayIntermediate:
        return FestivalDay::cholHamoed;
    case kHolidayFast:
        // Among fasts only the one whose text starts with the Tisha BeAv name is told apart; every
        // other fast is ordinary.
        return text.starts_with(kTishaBeAvName) ? FestivalDay::tishaBeAv : FestivalDay::ordinary;
    default:
        return FestivalDay::ordinary;
    }
}

std::string festivalNameOf(std::int32_t dayNumber, bool outsideIsrael) {
    std::string text = holidayTextOf(dayNumber, outsideIsrael);
    // The kind follows the last comma; a new-month day alone has none.
    const std::size_t comma = text.rfind(',');
    if (comma != std::string::npos) {
        text.erase(comma);
    }
    return text;
}

bool NoStudyDays::excludes(std::int32_t dayNumber, bool outsideIsrael) const {
    // With no flag set, the Hebrew date is never computed.
    if (!any()) {
        return false;
    }
    switch (festivalDayOf(dayNumber, outsideIsrael)) {
    case FestivalDay::yomTov:
        return yomTov;
    case FestivalDay::cholHamoed:
        return cholHamoed;
    case FestivalDay::tishaBeAv:
        return tishaBeAv;
    case FestivalDay::ordinary:
        return false;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

} // namespace darvona
