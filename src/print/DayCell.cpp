/*
 * Draws one day's cell of the month calendar. DrawDayCell shades the cell by range and Sabbath,
 * then draws the dates and the festival. It then asks CellLines for the day's lines in order,
 * keeping those that fit. If any are left out, it drops more lines from the end until a count of
 * the missing lines fits below. CellLines keeps the last start minute, so a time is shown only
 * when it changes. It reserves a time column on the right only when the day has a timed line.
 */
#include "print/DayCell.h"

#include "calendar/GregorianCalendar.h"
#include "print/Paragraph.h"
#include "print/PrintStyle.h"
#include "print/PrintTexts.h"
#include "text/NewFunction.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace darvona::print {
namespace {

// The widest time a line can show, and the room between it and the text.
constexpr const char* kWidestTime = "00:00";
constexpr qreal kTimeGapMm = 1;
// Review text is narrowed by this gap, and DrawCellLine centres the review bar in it.
constexpr qreal kReviewGapMm = 1.2;

struct CellLine {
    const PrintLine* line;
    std::optional<Paragraph> time;
    Paragraph text;

    // The cell line is as tall as its text or its time, whichever is taller.
    qreal height() const { return std::max(text.height(), time ? time->height() : 0); }
};

// Lays out the day's lines one after another as they are needed.
class CellLines {
  public:
    CellLines(const PrintStyle& style, const QPaintDevice& device, const PrintDay& day, qreal width)
        : m_style(style), m_device(device), m_width(width) {
        const bool anyTime = std::any_of(day.lines.begin(), day.lines.end(),
                                         [](const PrintLine& line) { return line.timed(); });
        // With no timed line the time width stays 0, so the text takes the full width.
        if (anyTime)
            m_timeWidth = QFontMetricsF(style.cellLine, &device)
                              .horizontalAdvance(QString::fromLatin1(kWidestTime)) +
                          style.dots(kTimeGapMm);
    }

    qreal timeWidth() const { return m_timeWidth; }

    // Must be called in line order, because whether a time shows depends on the previous timed
    // line.
    CellLine next(const PrintLine& line) {
        std::optional<Paragraph> time;
        // Headings never show a time, but they still update m_lastStart. So a line after a heading
        // at the same minute also shows no time. m_lastStart starts at -1, so the first timed line
        // at a non-negative minute shows its time.
        if (line.timed() && line.startMinutes != m_lastStart && line.kind != LineKind::Heading)
            time.emplace(QString::fromStdString(Minutes2Time(line.startMinutes)), m_style.cellLine,
                         m_timeWidth, m_device);
        if (line.timed())
            m_lastStart = line.startMinutes;
        return {&line, std::move(time), textOf(line)};
    }

  private:
    Paragraph textOf(const PrintLine& line) const {
        const QString text = QString::fromStdString(line.text);
        switch (line.kind) {
        case LineKind::Heading:
            // Headings span the full width, and their text is drawn over the time column.
            return Paragraph(text, m_style.cellHeading, m_width, m_device);
        case LineKind::Review:
            return Paragraph(text, m_style.cellLine,
                             m_width - m_timeWidth - m_style.dots(kReviewGapMm), m_device);
        // Study lines fall through to the shared case below: the full width minus the time column.
        case LineKind::Study:
            break;
        }
        return Paragraph(text, m_style.cellLine, m_width - m_timeWidth, m_device);
    }

    const PrintStyle& m_style;
    const QPaintDevice& m_device;
    qreal m_width;
    qreal m_timeWidth = 0;
    int m_lastStart = -1;
};

void DrawCellLine(QPainter& painter, const PrintStyle& style, const CellLine& cell,
                  const QRectF& inner, qreal timeWidth, qreal y) {
    const PrintLine& line = *cell.line;
    painter.setPen(line.kind == LineKind::Review ? PrintStyle::kReview : PrintStyle::kInk);
    if (cell.time)
        cell.time->draw(painter, QPointF(inner.right() - timeWidth, y));
    if (line.kind == LineKind::Heading) {
        cell.text.draw(painter, QPointF(inner.left(), y));
        return;
    }
    if (line.kind == LineKind::Review) {
        // The bar stands in the room between the time and the narrower review text.
        const qreal bar = style.dots(PrintStyle::kReviewBarMm);
        const qreal gap = style.dots(kReviewGapMm);
        // Example: with a 12-dot gap and a 4-dot bar, the bar's left edge is 8 dots before the
        // time column, leaving 4 dots on each side.
        painter.fillRect(
            QRectF(inner.right() - timeWidth - (gap + bar) / 2, y, bar, cell.text.height()),
            PrintStyle::kReview);
    }
    cell.text.draw(painter, QPointF(inner.left(), y));
}

// Draws the day number and the Hebrew date side by side; gives the height they take.
qreal DrawDates(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                const PrintDay& day, const QRectF& inner) {
    // The right half holds the day number and the left half holds the Hebrew day and month,
    // aligned left. The returned height is that of the taller half.
    const qreal half = inner.width() / 2;
    painter.setPen(PrintStyle::kInk);
    const Paragraph number(QString::number(day.date.Day), style.dayNumber, half, device);
    number.draw(painter, QPointF(inner.right() - half, inner.top()));
    painter.setPen(PrintStyle::kMuted);
    const Paragraph hebrew(QString::fromStdString(day.hebrewDay + ' ' + day.hebrewMonth),
                           style.cellNote, half, device, Qt::AlignLeft);
    hebrew.draw(painter, QPointF(inner.left(), inner.top()));
    return std::max(number.height(), hebrew.height());
}

} // namespace

void DrawDayCell(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                 const PrintDay& day, const QRectF& cell) {
    // Out-of-range days take the band fill; a Sabbath gets its own fill only when it is in range.
    if (!day.inRange)
        painter.fillRect(cell, PrintStyle::kBand);
    else if (day.weekday == kSabbath)
        painter.fillRect(cell, PrintStyle::kSabbath);
    const qreal padding = style.dots(PrintStyle::kPaddingMm);
    const QRectF inner = cell.adjusted(padding, padding, -padding, -padding);
    qreal y = inner.top() + DrawDates(painter, style, device, day, inner);
    if (!day.festival.empty()) {
        painter.setPen(PrintStyle::kFestival);
        const Paragraph festival(QString::fromStdString(day.festival), style.cellNote,
                                 inner.width(), device);
        festival.draw(painter, QPointF(inner.left(), y));
        y += festival.height();
    }

    CellLines layout(style, device, day, inner.width());
    std::vector<CellLine> shown;
    qreal used = 0;
    const qreal room = inner.bottom() - y;
    for (const PrintLine& line : day.lines) {
        CellLine next = layout.next(line);
        // Lines stop at the first one that does not fit, even if shorter lines follow.
        if (used + next.height() > room)
            break;
        used += next.height();
        shown.push_back(std::move(next));
    }
    std::optional<Paragraph> more;
    if (shown.size() < day.lines.size()) {
        const auto moreText = [&] {
            return QString::fromUtf8(texts::kMoreLines).arg(day.lines.size() - shown.size());
        };
        more.emplace(moreText(), style.cellHeading, inner.width(), device);
        // Lines are dropped from the end until the note fits as well, or until no lines are left.
        while (!shown.empty() && used + more->height() > room) {
            used -= shown.back().height();
            shown.pop_back();
        }
        // Built again because the missing count grew while lines were dropped, and the new text
        // may lay out differently.
        more.emplace(moreText(), style.cellHeading, inner.width(), device);
    }
    for (const CellLine& line : shown) {
        DrawCellLine(painter, style, line, inner, layout.timeWidth(), y);
        y += line.height();
    }
    // The note is left out if it still does not fit in an otherwise empty cell.
    if (more && more->height() <= inner.bottom() - y) {
        painter.setPen(PrintStyle::kMuted);
        more->draw(painter, QPointF(inner.left(), y));
    }
}

} // namespace darvona::print
