#pragma once

#include "plan/TypedEntry.h"

#include <optional>

namespace darvona {

// The entry's values with its start moved `units` units on (verses, chapters, mishnayot, folios,
// page sides, seifim, pages or mitzvot), in the order its walk takes them, crossing into the
// next chapter, tractate, siman or book. None when that passes the last book, or when the entry
// cannot start inside its span: a Torah entry limited to a weekly portion and a Sefer HaChinuch
// entry of one whole portion start at the portion's head, the daily folio cycle goes by the date,
// and an entry that schedules nothing has no units.
std::optional<BookEntry> StepUnits(const BookEntry& entry, int units);

} // namespace darvona
