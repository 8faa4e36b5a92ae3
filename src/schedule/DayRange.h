#pragma once

#include "calendar/GregorianCalendar.h"

#include <cstdint>

namespace darvona {

// The days a run keeps lines of, both included, as day numbers; by default every day a
// four-digit year can name.
struct DayRange {
    std::int32_t first = 1;
    std::int32_t last = kLastDayNumber;

    bool contains(std::int32_t day) const { return day >= first && day <= last; }
    friend bool operator==(const DayRange&, const DayRange&) = default;
};

} // namespace darvona
