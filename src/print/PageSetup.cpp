/*
 * Builds the page for a layout: Letter paper for PaperSize::Letter and A4 for any other value,
 * landscape only for the month layout, and PrintStyle::kMarginMm millimetres of margin on all four
 * sides.
 */
#include "print/PageSetup.h"

#include "print/PrintStyle.h"

#include <QPageSize>

namespace darvona::print {

QPageLayout PrintPageLayout(PrintLayout layout, PaperSize paper) {
    constexpr qreal margin = PrintStyle::kMarginMm;
    return QPageLayout(QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4),
                       layout == PrintLayout::Month ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

} // namespace darvona::print
