#pragma once

#include "calendar/GregorianCalendar.h"

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;

namespace darvona {

// A row of weekday ticks, Sunday first, as the window offers study and review days.
using WeekdayBoxes = std::array<QCheckBox*, kDaysInWeek>;

// The Hebrew letter of a weekday: א for Sunday to ז for the Sabbath; day in [1, 7].
QString weekdayLetter(int day);
// The boxes of a week, each named "name(i)" and captioned with its day's letter; the caller
// places them.
WeekdayBoxes makeWeekdayBoxes(const char* name);
// The ticked days as a schedule keeps them: bit i for day i + 1.
std::uint8_t tickedDays(const WeekdayBoxes& boxes);

} // namespace darvona
