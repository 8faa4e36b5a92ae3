#pragma once

#include "plan/TypedEntry.h"

#include <cstdint>

// What the end-date planner works from: one study entry (its book's start, limit and unit, and
// its schedule's start day and weekdays), the end date and the tolerance. The window builds it
// from its panel at the click; the command line from an entry of a plan.
namespace darvona {

// OptEndDate(0) and OptEndDate(1).
enum class ToleranceKind { Percent, Days };

struct Tolerance {
    ToleranceKind kind = ToleranceKind::Percent;
    int percent = 10; // TxtEndDatePercent
    int days = 5;     // TxtEndDateDays
};

struct EndDateRequest {
    TypedEntry entry;
    std::int32_t endDay = 0; // a day number
    Tolerance tolerance;
    // Which days are festival days when the entry keeps them free.
    bool outsideIsrael = false;
};

} // namespace darvona
