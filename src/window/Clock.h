#pragma once

#include <QDate>

namespace darvona {

// Today's date for the window, from the core's clock (calendar/Clock.h), where tests put a fixed
// day in its place.
QDate TodayDate();

} // namespace darvona
