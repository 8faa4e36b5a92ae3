#pragma once

#include "calendar/GregorianCalendar.h"
#include "calendar/MyDate.h"

#include <ostream>

namespace darvona {

// Lets test failures show a date as "day,month,year" rather than raw bytes.
inline void PrintTo(const MyDate& date, std::ostream* out) {
    *out << MyDateToText(date);
}

} // namespace darvona
