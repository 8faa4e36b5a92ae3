#pragma once

#include "plan/TypedEntry.h"

namespace darvona {

// The amount of the entry's unit studied per day; 0 for a row that studies nothing.
int DailyAmount(const BookEntry& values);
// Sets it; a row that studies nothing is left as it is.
void SetDailyAmount(BookEntry& values, int amount);

} // namespace darvona
