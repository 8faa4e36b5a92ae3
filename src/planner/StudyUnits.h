#pragma once

#include "plan/TypedEntry.h"

#include <optional>

namespace darvona {

// The units (verses, chapters, mishnayot, folios, page sides, seifim, pages) from the entry's
// start to the end of its book or of its limit, counted as generation walks them:
// - limited to a weekly portion, Torah verses run from the portion's first verse (where the
//   schedule starts) to the verse before the next portion; Torah chapters run to the end of the
//   book, as the chapter walk does;
// - limited to a Mishna Berura topic, the seifim run from the entry's siman and seif to the
//   topic's last siman, wherever the siman lies (none when it lies past the topic);
// - Mishna Berura pages count every page side of every volume from the entry's one;
// - Sefer HaChinuch counts mitzvot to the book's end, or the whole of the start portion.
// No value for an entry that schedules nothing (Torah aliyot, the daily cycle by page sides, a
// unit without a calculator) or whose amount the calendar decides (the week's Torah portion).
std::optional<int> CountStudyUnits(const BookEntry& entry);

} // namespace darvona
