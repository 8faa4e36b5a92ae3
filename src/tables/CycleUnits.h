#pragma once

#include "tables/WorldCycles.h"

// The units a world cycle walks, counted from 0 through all its parts, and where each falls.
namespace darvona {

// A place in a cycle's books, counted from 1.
struct CyclePlace {
    CycleUnit unit = CycleUnit::BavliFolio; // the part of the cycle it lies in
    int book = 0;     // tractate (Bavli, Mishna) or book of the Torah, Nevi'im or Ketuvim
    int position = 0; // folio or page-side position (Bavli), or chapter (Mishna, Bible)
    int mishna = 0;   // the mishna in its chapter for a cycle of mishnayot, else 0

    friend bool operator==(const CyclePlace&, const CyclePlace&) = default;
};

// Units of one part: 2,711 folios, 525 Mishna chapters, 380 chapters of the Nevi'im.
int UnitsInPart(CycleUnit unit);
// Units of one whole cycle, all its parts.
int UnitsInCycle(const WorldCycle& cycle);
// The study days one cycle holds: its units at its amount a day, the last day perhaps shorter.
int StudyDaysInCycle(const WorldCycle& cycle);

// Unit `index` (0 to UnitsInCycle - 1) of the cycle; outside throws std::out_of_range.
CyclePlace PlaceOfUnit(const WorldCycle& cycle, int index);

} // namespace darvona
