#pragma once

#include <string>

// How a place in a book printed on folios is named, on schedule lines and in the list alike:
// "<folio> ע"<side>" for a page side, the folio's numeral for a whole folio.
namespace darvona {

// Page n (from 1) lies on folio (n + 1) / 2, side א when n is odd and ב when even. The folio's
// numeral carries geresh and gershayim when `markedFolio`; the side letter never does.
void appendPageSideLabel(std::string& text, int page, bool markedFolio);

// A Bavli position, counted from 1 in its tractate: folio position p is folio p + 1 (every
// tractate starts at folio 2); page-side position s is page s + 2, so side 1 is folio 2 side א.
void appendBavliPositionLabel(std::string& text, int position, bool folios);
std::string BavliPositionLabel(int position, bool folios);

// Page position p (from 1) of a Mishna Berura volume, by the page numbering the volume shares
// with the others.
std::string MishnaBeruraPageLabel(int volume, int pagePosition);

} // namespace darvona
