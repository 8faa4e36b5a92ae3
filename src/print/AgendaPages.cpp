/*
 * Lays out the print schedule as a paged table of days. DrawAgenda runs one Agenda. Its draw()
 * starts the first page with the first day that has lines, then calls drawDay for each such day.
 * drawDay lays out the day's rows and splits them into segments that fit the room left on the
 * page, calling nextPage when needed; drawSegment paints the band, the date block and the rows.
 * The shared cursor state (m_y, m_bottom, m_freshRoom, m_fresh, m_month) is reset by startPage and
 * moved on by each drawn segment and month row. Time and duration paragraphs are cached by minute
 * value for the whole run.
 */
#include "print/AgendaPages.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "print/PageFrame.h"
#include "print/PageSequence.h"
#include "print/Paragraph.h"
#include "print/PrintStyle.h"
#include "print/PrintTexts.h"
#include "text/NewFunction.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace darvona::print {
namespace {

// Fixed column widths in millimetres, turned into device units by style.dots. The text column gets
// whatever width remains.
constexpr qreal kDateMm = 22;
constexpr qreal kHebrewDateMm = 34;
constexpr qreal kTimeMm = 13;
constexpr qreal kDurationMm = 13;
constexpr qreal kHeadRuleMm = 0.4;
// Review text is narrowed by this much to leave room for the review bar. Row padding is added both
// above and below every row.
constexpr qreal kReviewGapMm = 1.5;
constexpr qreal kRowPaddingMm = 0.35;
constexpr int kMonthsInYear = 12;
// The month's row is taller than a line, so that it stands apart from the day above it.
constexpr qreal kMonthRowLines = 1.6;

// Two lines count as the same time only if both are timed and their start and duration both match.
// In that case the later line's time is not written again.
bool SameTime(const PrintLine& a, const PrintLine& b) {
    return a.timed() && b.timed() && a.startMinutes == b.startMinutes &&
           a.durationMinutes == b.durationMinutes;
}

// Day, month and year as plain numbers, without zero padding.
QString DateText(const MyDate& date) {
    return QStringLiteral("%1/%2/%3").arg(date.Day).arg(date.Month).arg(date.Year);
}

// A column's horizontal place on the page.
struct Column {
    qreal left;
    qreal width;
};

// The columns from right to left, the text taking what the others leave.
struct Columns {
    Column date, hebrewDate, time, duration, text;

    // Each take() cuts its width off the current right edge. Example: with the body's right edge
    // at 1000 and a date width of 80 dots, the date column spans 920 to 1000, and the Hebrew date
    // column ends at 920.
    Columns(const PrintStyle& style, const QRectF& body) {
        qreal right = body.right();
        const auto take = [&](qreal millimetres) {
            const qreal width = style.dots(millimetres);
            right -= width;
            return Column{right, width};
        };
        date = take(kDateMm);
        hebrewDate = take(kHebrewDateMm);
        time = take(kTimeMm);
        duration = take(kDurationMm);
        text = Column{body.left(), right - body.left()};
    }
};

// The two date cells of a day: the Gregorian date over the weekday, the Hebrew date over the
// festival.
struct DateBlock {
    Paragraph date, weekday, hebrewDate;
    std::optional<Paragraph> festival;

    // The two date stacks stand side by side, so the block is as tall as the taller stack.
    qreal height() const {
        return std::max(date.height() + weekday.height(),
                        hebrewDate.height() + (festival ? festival->height() : 0));
    }
};

// time and duration point into the Agenda's std::map caches. Inserting into a std::map does not
// move existing elements, so these pointers stay valid while more times are cached.
struct Row {
    const PrintLine* line;
    const Paragraph* time; // null for a line at no time
    const Paragraph* duration;
    Paragraph text;

    // The row is as tall as its tallest cell; an untimed row counts only its text.
    qreal height() const {
        return std::max(
            {text.height(), time ? time->height() : 0, duration ? duration->height() : 0});
    }
};

class Agenda {
  public:
    Agenda(QPainter& painter, const PrintStyle& style, QPagedPaintDevice& device,
           PageSequence& pages, const PrintSchedule& schedule)
        : m_painter(painter), m_style(style), m_device(device), m_pages(pages),
          m_schedule(schedule), m_padding(style.dots(PrintStyle::kPaddingMm)),
          m_rowPadding(style.dots(kRowPaddingMm)) {}

    // The first page is started only when a day is actually drawn, so the page heading names that
    // day's month. Out-of-range and empty days are skipped, and a false result from drawDay stops
    // all drawing.
    void draw() {
        bool any = false;
        for (const PrintDay& day : m_schedule.days) {
            if (!day.inRange || day.lines.empty())
                continue;
            if (!any)
                startPage(day);
            any = true;
            if (!drawDay(day))
                return;
        }
        if (!any)
            DrawNoLinesPage(m_painter, m_style, m_device, m_schedule, m_pages.number());
    }

  private:
    static int monthOf(const PrintDay& day) {
        // Gives each month its own number, so any change of month or year shows as a different
        // value. Example: year 1, month 3 gives 15.
        return day.date.Year * kMonthsInYear + day.date.Month;
    }

    // The page heading names the day's month, and m_month is set to match, so no month row is
    // drawn at the top of a page. Columns are rebuilt from each page's body.
    void startPage(const PrintDay& day) {
        const QRectF body =
            DrawPageFrame(m_painter, m_style, m_device, MonthHeading(day.date, m_schedule.planName),
                          m_pages.number());
        m_columns.emplace(m_style, body);
        m_bottom = body.bottom();
        m_y = body.top() + drawCaptions(body);
        // The room below the captions on a fresh page, which restFitsOnAPage measures against.
        m_freshRoom = m_bottom - m_y;
        m_month = monthOf(day);
        m_fresh = true;
    }

    bool nextPage(const PrintDay& day) {
        // False when the sequence gives no further page; the callers then stop drawing.
        if (!m_pages.next())
            return false;
        startPage(day);
        return true;
    }

    qreal drawCaptions(const QRectF& body) {
        const Columns& c = *m_columns;
        struct Caption {
            Column column;
            const char* text;
            Qt::Alignment alignment;
        };
        const Caption captions[] = {{c.date, texts::kDateColumn, Qt::AlignRight},
                                    {c.hebrewDate, texts::kHebrewDateColumn, Qt::AlignRight},
                                    {c.time, texts::kTimeColumn, Qt::AlignHCenter},
                                    {c.duration, texts::kDurationColumn, Qt::AlignHCenter},
                                    {c.text, texts::kTextColumn, Qt::AlignRight}};
        m_painter.setPen(PrintStyle::kInk);
        qreal height = 0;
        for (const Caption& caption : captions) {
            const Paragraph text(QString::fromUtf8(caption.text), m_style.columnHead,
                                 caption.column.width - 2 * m_padding, m_device, caption.alignment);
            text.draw(m_painter, QPointF(caption.column.left + m_padding, body.top()));
            // The caption band is as tall as the tallest caption, plus padding. The rule is drawn
            // under it, and the returned height moves the cursor below the rule.
            height = std::max(height, text.height());
        }
        height += m_padding;
        m_painter.setPen(QPen(PrintStyle::kInk, m_style.dots(kHeadRuleMm)));
        m_painter.drawLine(QPointF(body.left(), body.top() + height),
                           QPointF(body.right(), body.top() + height));
        return height;
    }

    Paragraph cellText(const QString& text, const QFont& font, const Column& column,
                       Qt::Alignment alignment = Qt::AlignRight) const {
        // The paragraph is narrowed by the padding on both sides, matching the inset used when it
        // is drawn.
        return Paragraph(text, font, column.width - 2 * m_padding, m_device, alignment);
    }

    DateBlock dateBlock(const PrintDay& day) const {
        const Columns& c = *m_columns;
        DateBlock block{
            cellText(DateText(day.date), m_style.tableText, c.date),
            cellText(QString::fromStdString(DayInWeek(day.weekday)), m_style.tableNote, c.date),
            cellText(QString::fromStdString(day.hebrewDay + ' ' + day.hebrewMonth + ' ' +
                                            day.hebrewYear),
                     m_style.tableText, c.hebrewDate),
            std::nullopt};
        // The festival cell exists only when the day has a festival, and DateBlock::height counts
        // it only then.
        if (!day.festival.empty())
            block.festival.emplace(
                cellText(QString::fromStdString(day.festival), m_style.tableNote, c.hebrewDate));
        return block;
    }

    Row row(const PrintLine& line) {
        const Columns& c = *m_columns;
        // Headings use the heading font. Review text is narrowed by the review gap so that the bar
        // drawn in drawRow has room.
        Row row{&line, nullptr, nullptr,
                Paragraph(QString::fromStdString(line.text),
                          line.kind == LineKind::Heading ? m_style.tableHeading : m_style.tableText,
                          c.text.width - 2 * m_padding -
                              (line.kind == LineKind::Review ? m_style.dots(kReviewGapMm) : 0),
                          m_device)};
        // Untimed lines leave time and duration null, and drawRow then skips both cells.
        if (line.timed()) {
            row.time = &timeText(m_times, line.startMinutes, c.time);
            row.duration = &timeText(m_durations, line.durationMinutes, c.duration);
        }
        return row;
    }

    // Most lines share a few times, so each time's text is laid out once.
    const Paragraph& timeText(std::map<int, Paragraph>& cache, int minutes, const Column& column) {
        auto found = cache.find(minutes);
        // Each distinct minute value is laid out only once per map. The paragraph is built with
        // the column passed on its first request.
        if (found == cache.end())
            found = cache
                        .emplace(minutes, cellText(QString::fromStdString(Minutes2Time(minutes)),
                                                   m_style.tableText, column, Qt::AlignHCenter))
                        .first;
        return found->second;
    }

    qreal monthRowHeight() const {
        // One line of the heading font, times kMonthRowLines.
        return QFontMetricsF(m_style.tableHeading, &m_device).height() * kMonthRowLines;
    }

    // Draws the day, over as many pages as it needs; false when the device stopped.
    bool drawDay(const PrintDay& day) {
        std::vector<Row> rows;
        rows.reserve(day.lines.size());
        for (const PrintLine& line : day.lines)
            rows.push_back(row(line));
        const DateBlock block = dateBlock(day);
        std::size_t start = 0;
        while (start < rows.size()) {
            // A month row is needed when this day's month differs from the last month labelled,
            // whether by the page heading or by an earlier month row.
            const bool monthRow = monthOf(day) != m_month;
            const qreal room = m_bottom - m_y - (monthRow ? monthRowHeight() : 0);
            std::size_t end = start;
            qreal height = 0;
            // Rows are taken greedily while each one, with its padding, still fits. Example: room
            // 100 and rows 30 high with 2 padding each take 34 and 68; a third would reach 102, so
            // end stops at 2.
            while (end < rows.size() && height + rows[end].height() + 2 * m_rowPadding <= room)
                height += rows[end++].height() + 2 * m_rowPadding;
            // A segment fits only if it holds at least one row and the date block also fits beside
            // it.
            const bool fits = end > start && block.height() + 2 * m_rowPadding <= room;
            // On a page that already has content, the day moves to a new page if nothing fits
            // here, or if it would be split here although all its remaining rows would fit on one
            // fresh page. This keeps a day together where it can be.
            if (!m_fresh && (!fits || (end < rows.size() && restFitsOnAPage(rows, start, block)))) {
                if (!nextPage(day))
                    return false;
                continue;
            }
            // On a fresh page where nothing fits, one row is drawn anyway; otherwise the loop
            // would never advance.
            if (!fits)
                end = start + 1; // taller than a page: drawn as far as the page goes
            if (monthRow)
                drawMonthRow(day);
            drawSegment(block, rows, start, end);
            start = end;
            // The rest of the day goes on a new page. startPage sets m_month, so a continued day
            // gets no month row there.
            if (start < rows.size() && !nextPage(day))
                return false;
        }
        // Counted only once the whole day is drawn; drawSegment uses it to shade every other day.
        ++m_dayCount;
        return true;
    }

    bool restFitsOnAPage(const std::vector<Row>& rows, std::size_t start,
                         const DateBlock& block) const {
        qreal height = 0;
        for (std::size_t i = start; i < rows.size(); ++i)
            height += rows[i].height() + 2 * m_rowPadding;
        // The date block is drawn again on the new page, so the day needs at least the block's
        // height.
        return std::max(height, block.height() + 2 * m_rowPadding) <= m_freshRoom;
    }

    void drawMonthRow(const PrintDay& day) {
        const PageHeading heading = MonthHeading(day.date, m_schedule.planName);
        const qreal height = monthRowHeight();
        // The row spans from the text column's left edge to the date column's right edge, which is
        // the full table width.
        const QRectF row(m_columns->text.left, m_y,
                         m_columns->date.left + m_columns->date.width - m_columns->text.left,
                         height);
        m_painter.setPen(PrintStyle::kInk);
        const Paragraph title(heading.title, m_style.tableHeading, row.width() / 2, m_device);
        // The title starts at the centre and is half the row wide, so it fills the right half. The
        // subtitle fills the left half. Both sit on the row's bottom.
        title.draw(m_painter, QPointF(row.center().x(), row.bottom() - title.height()));
        m_painter.setPen(PrintStyle::kMuted);
        const Paragraph subtitle(heading.subtitle, m_style.tableNote, row.width() / 2, m_device,
                                 Qt::AlignLeft);
        subtitle.draw(m_painter, QPointF(row.left(), row.bottom() - subtitle.height()));
        m_y += height;
        m_month = monthOf(day);
    }

    void drawSegment(const DateBlock& block, const std::vector<Row>& rows, std::size_t start,
                     std::size_t end) {
        const Columns& c = *m_columns;
        qreal height = 0;
        for (std::size_t i = start; i < end; ++i)
            height += rows[i].height() + 2 * m_rowPadding;
        // The segment is as tall as its rows or its date block, whichever is taller.
        height = std::max(height, block.height() + 2 * m_rowPadding);
        const qreal left = c.text.left;
        const qreal width = c.date.left + c.date.width - left;
        // Days with an odd count (the second, the fourth and so on) get the band, so consecutive
        // days alternate.
        if (m_dayCount % 2 == 1)
            m_painter.fillRect(QRectF(left, m_y, width, height), PrintStyle::kBand);

        const qreal top = m_y + m_rowPadding;
        m_painter.setPen(PrintStyle::kInk);
        // The dates are drawn at the top of every segment, so a day split across pages shows them
        // again on each page.
        block.date.draw(m_painter, QPointF(c.date.left + m_padding, top));
        block.hebrewDate.draw(m_painter, QPointF(c.hebrewDate.left + m_padding, top));
        m_painter.setPen(PrintStyle::kMuted);
        block.weekday.draw(m_painter, QPointF(c.date.left + m_padding, top + block.date.height()));
        if (block.festival) {
            m_painter.setPen(PrintStyle::kFestival);
            block.festival->draw(
                m_painter, QPointF(c.hebrewDate.left + m_padding, top + block.hebrewDate.height()));
        }
        qreal y = m_y;
        for (std::size_t i = start; i < end; ++i) {
            // Like the dates, a time is written where it changes and at the top of a page.
            const bool sameTime = i > start && SameTime(*rows[i - 1].line, *rows[i].line);
            drawRow(rows[i], y + m_rowPadding, !sameTime);
            y += rows[i].height() + 2 * m_rowPadding;
        }
        m_y += height;
        m_painter.setPen(QPen(PrintStyle::kGrid, m_style.lineWidth()));
        // A grid line closes the segment; after it the page is no longer fresh.
        m_painter.drawLine(QPointF(left, m_y), QPointF(left + width, m_y));
        m_fresh = false;
    }

    void drawRow(const Row& row, qreal y, bool withTime) {
        const Columns& c = *m_columns;
        const bool review = row.line->kind == LineKind::Review;
        m_painter.setPen(review ? PrintStyle::kReview : PrintStyle::kInk);
        if (row.time && withTime) {
            row.time->draw(m_painter, QPointF(c.time.left + m_padding, y));
            row.duration->draw(m_painter, QPointF(c.duration.left + m_padding, y));
        }
        if (review) {
            const qreal bar = m_style.dots(PrintStyle::kReviewBarMm);
            // The bar sits at the right edge of the text cell, inside the padding, in the room the
            // narrowed review text leaves.
            m_painter.fillRect(
                QRectF(c.text.left + c.text.width - m_padding - bar, y, bar, row.text.height()),
                PrintStyle::kReview);
        }
        row.text.draw(m_painter, QPointF(c.text.left + m_padding, y));
    }

    QPainter& m_painter;
    const PrintStyle& m_style;
    QPagedPaintDevice& m_device;
    PageSequence& m_pages;
    const PrintSchedule& m_schedule;
    qreal m_padding;    // inside a cell, on either side
    qreal m_rowPadding; // above and below a row
    std::optional<Columns> m_columns;
    std::map<int, Paragraph> m_times;
    std::map<int, Paragraph> m_durations;
    qreal m_y = 0;
    qreal m_bottom = 0;
    qreal m_freshRoom = 0; // below the captions of a page
    int m_month = 0;
    int m_dayCount = 0;
    // True until the page's first segment is drawn. On a fresh page drawDay never moves a day to
    // another page.
    bool m_fresh = true;
};

} // namespace

// The Agenda and its caches exist only for this call.
void DrawAgenda(QPainter& painter, const PrintStyle& style, QPagedPaintDevice& device,
                PageSequence& pages, const PrintSchedule& schedule) {
    Agenda(painter, style, device, pages, schedule).draw();
}

} // namespace darvona::print
