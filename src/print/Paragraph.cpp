#include "print/Paragraph.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextOption>

namespace darvona::print {

Paragraph::Paragraph(const QString& text, const QFont& font, qreal width,
                     const QPaintDevice& device, Qt::Alignment alignment)
    : m_layout(std::make_unique<QTextLayout>(text, font, &device)) {
    QTextOption option(alignment | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, m_height));
        m_height += line.height();
    }
    m_layout->endLayout();
}

// Drawn as glyph runs, placed as laid out: a print preview records its pages and plays them
// back, and a text item played back loses the place of a space between right-to-left words and
// numbers.
void Paragraph::draw(QPainter& painter, QPointF topLeft) const {
    for (const QGlyphRun& run : m_layout->glyphRuns())
        painter.drawGlyphRun(topLeft, run);
}

} // namespace darvona::print
