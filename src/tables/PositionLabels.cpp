/*
 * Builds Hebrew folio labels by appending appendNumeral output to a caller's string. Bavli
 * positions and Mishna Berura page positions are first shifted to folio or page numbers.
 */
#include "tables/PositionLabels.h"

#include "calendar/Numerals.h"
#include "tables/HalachaTables.h"

namespace darvona {

namespace {

// A tractate's first folio is folio 2, its first page side page 3.
constexpr int kBavliFirstFolio = 2;
// This equals 2, the shift that takes page-side position 1 to page 3.
constexpr int kBavliSideToPage = 2 * kBavliFirstFolio - 2;

} // namespace

void appendPageSideLabel(std::string& text, int page, bool markedFolio) {
    appendNumeral(text, (page + 1) / 2, markedFolio);
    text += " ע\"";
    // Odd pages are side 1 and even pages side 2, so page 4 gives folio (4 + 1) / 2 = 2, side 2.
    appendNumeral(text, page % 2 == 1 ? 1 : 2, false);
}

void appendBavliPositionLabel(std::string& text, int position, bool folios) {
    if (folios)
        appendNumeral(text, position + kBavliFirstFolio - 1);
    else
        appendPageSideLabel(text, position + kBavliSideToPage, true);
}

std::string BavliPositionLabel(int position, bool folios) {
    std::string label;
    appendBavliPositionLabel(label, position, folios);
    return label;
}

std::string MishnaBeruraPageLabel(int volume, int pagePosition) {
    std::string label;
    appendPageSideLabel(label, VolumePages(volume).first + pagePosition - 1, false);
    return label;
}

} // namespace darvona
