#include "calendar/HebrewDateText.h"

#include "calendar/HebrewCalendar.h"
#include "calendar/HebrewNumerals.h"

namespace darvona {

std::string HebrewDateText(const MyDate& gregorian) {
    const MyDate hebrew = DateLToH(gregorian.Day, gregorian.Month, gregorian.Year);
    return Gimatriya(hebrew.Day, true) + ' ' + ChodeshH(hebrew.Year, hebrew.Month) + ' ' +
           Gimatriya(hebrew.Year, true);
}

} // namespace darvona
