#pragma once

#include "plan/StudyList.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace darvona {

// Where an entry stands on a day, as the study list shows it beside the entry.
enum class EntryState {
    StudiesNothing, // a row without a book
    NotStarted,     // the day is before the day the entry starts on
    OnTime,
    Behind,   // marked, with study days before the day not learned
    Learned,  // marked learned through its last study day
    Finished, // not marked, and the day is after its last study day
};

struct EntryStatus {
    EntryState state = EntryState::StudiesNothing;
    // The study days before the day that are not learned; 0 unless behind.
    int behindDays = 0;
    // The day the entry starts on, through the entries it follows.
    std::int32_t start = 0;
    // Its last study day; none for a row that studies nothing.
    std::optional<std::int32_t> last;
};

// Every row's status on day `today`, by row. An entry with nothing marked is not tracked and
// never behind; its last study day past, it is finished.
std::vector<EntryStatus> EntryStatuses(const StudyList& list, std::int32_t today);

} // namespace darvona
