#include "print/PrintStyle.h"

#include "print/PrintFonts.h"

#include <QPaintDevice>

namespace darvona::print {
namespace {

constexpr qreal kMmPerInch = 25.4;
// Glyphs are drawn a hair (a twentieth of a dot) closer than their advances. Text extraction
// (pdftotext, a viewer's search) reads a right-to-left line as single letters and, when every
// gap between them is a rounding error above zero, takes those gaps for spaces and splits the
// words; a gap below zero keeps them whole.
constexpr qreal kLetterTightening = -0.05;

QFont Face(qreal points, bool bold = false) {
    QFont font(PrintFontFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    // Outlines as drawn, not fitted to a screen's pixels: the page is the same at every size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kLetterTightening);
    return font;
}

} // namespace

PrintStyle::PrintStyle(const QPaintDevice& device)
    : title(Face(17, true)), subtitle(Face(10.5)), footer(Face(8)), columnHead(Face(8.5, true)),
      dayNumber(Face(10, true)), cellNote(Face(6.5)), cellLine(Face(7)), cellHeading(Face(7, true)),
      tableText(Face(9)), tableHeading(Face(9, true)), tableNote(Face(7.5)),
      m_dotsPerMm(device.logicalDpiY() / kMmPerInch) {}

} // namespace darvona::print
