#pragma once

#include "print/PrintSchedule.h"
#include "schedule/LineStore.h"

#include <optional>

namespace darvona::print {

// The days from the store's first line to its last; none for an empty store. withLabels: the
// lines are ordered as they are shown, with their book labels.
std::optional<DayRange> LineDays(LineStore& store, bool withLabels);

// Adds the store's lines to the days of the schedule that print them, in schedule order, each
// with the text the schedule shows for it (its book label first when withLabels).
void AddScheduleLines(PrintSchedule& schedule, LineStore& store, bool withLabels);

} // namespace darvona::print
