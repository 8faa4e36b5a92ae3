#pragma once

#include "planner/PlannerInput.h"

namespace darvona {

// The units (verses, chapters, mishnayot, folios, page sides, seifim) from the start point chosen
// in the panel of selection.book to the end of the book or of the chosen limit, counted as the
// schedule walks them:
// - limited to a weekly portion, Torah verses run from the portion's first verse (where the
//   schedule starts) to the verse before the next portion; Torah chapters run to the end of the
//   book, as the chapter walk does;
// - limited to a Mishna Berura topic, the seifim run from the chosen siman and seif to the
//   topic's last siman (the whole topic when the siman lies outside it);
// - Mishna Berura pages count every page side of every volume from the chosen one.
// Sefer HaChinuch has no count: std::invalid_argument. An index outside the book tables throws
// std::out_of_range.
int CountStudyUnits(const PanelSelection& selection);

} // namespace darvona
