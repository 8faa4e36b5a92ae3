#pragma once

#include "calendar/MyDate.h"

#include <string>

namespace darvona {

// The Hebrew date of a Gregorian date as the schedule writes it: the day numeral with its marks,
// the month and the year numeral ("י\"ג כסלו תשפ\"ז").
std::string HebrewDateText(const MyDate& gregorian);

} // namespace darvona
