/*
 * Converts the core clock's day number into a QDate for the window's widgets.
 */
#include "window/Clock.h"

#include "calendar/Clock.h"
#include "calendar/GregorianCalendar.h"

namespace darvona {

QDate TodayDate() {
    const MyDate date = DayNumberToDate(Clock::current().today());
    return {date.Year, date.Month, date.Day};
}

} // namespace darvona
