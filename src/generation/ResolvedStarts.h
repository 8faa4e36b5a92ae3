#pragma once

#include "plan/StudyList.h"

#include <cstdint>
#include <vector>

namespace darvona {

// The day each row's walk starts on: its own start day, or for an entry that follows another
// the day after that entry's last study day (the walk then takes its own first study day from
// there), through chains of links. A link the plan cannot resolve (to no entry, in a cycle, or
// to an entry that studies nothing) leaves the entry's own start day.
std::vector<std::int32_t> ResolvedStartDays(const StudyList& list);

// Row `row` as it is walked: its start day resolved.
TypedEntry WalkedEntry(const StudyList& list, int row, const std::vector<std::int32_t>& starts);

// Whether some entry of the plan follows another.
bool HasLinks(const StudyList& list);

// Removes row `row`; the entries that followed it keep the start day they had, as their own
// start date, and follow nothing.
void RemoveKeepingFollowers(StudyList& list, int row);

} // namespace darvona
