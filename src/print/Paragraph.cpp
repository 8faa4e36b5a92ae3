#include "print/Paragraph.h"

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

void Paragraph::draw(QPainter& painter, QPointF topLeft) const {
    m_layout->draw(&painter, topLeft);
}

} // namespace darvona::print
