#pragma once

#include <cstdint>

namespace darvona {

// A day, month and year: Gregorian (month 1-12) or Hebrew (month 1-13 counted from Tishrei),
// as fixed by the operation that produced it.
struct MyDate {
    std::int16_t Day = 0;
    std::int16_t Month = 0;
    std::int16_t Year = 0;

    friend bool operator==(const MyDate&, const MyDate&) = default;
};

} // namespace darvona
