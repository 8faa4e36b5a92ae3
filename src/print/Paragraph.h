#pragma once

#include <QString>
#include <QTextLayout>

#include <memory>

class QFont;
class QPainter;
class QPaintDevice;

namespace darvona::print {

// A text set right to left in a given width, wrapped at word boundaries (or anywhere, for a
// word wider than the width), measured for the device it is drawn on.
class Paragraph {
  public:
    // alignment: Qt::AlignRight, Qt::AlignLeft or Qt::AlignHCenter, taken as seen on the page.
    Paragraph(const QString& text, const QFont& font, qreal width, const QPaintDevice& device,
              Qt::Alignment alignment = Qt::AlignRight);

    qreal height() const { return m_height; }

    // Draws with the painter's pen, the first line's top at topLeft.
    void draw(QPainter& painter, QPointF topLeft) const;

  private:
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_height = 0;
};

} // namespace darvona::print
