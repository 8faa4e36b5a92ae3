/*
 * Builds and draws the frame shared by every printed page. MonthHeading turns a Gregorian month
 * into the three texts of a heading. DrawPageFrame draws them at the top and the page number at
 * the bottom, then returns the rectangle between a fixed header band and a fixed footer band for
 * the caller to fill. DrawNoLinesPage uses both to draw a page that holds only a centred note. The
 * painter's pen is set before each group of text, so the colour of each text depends on the order
 * of these calls.
 */
#include "print/PageFrame.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "print/Paragraph.h"
#include "print/PrintStyle.h"
#include "print/PrintTexts.h"

#include <QPainter>

namespace darvona::print {
namespace {

QString HebrewMonthName(const MyDate& hebrew) {
    return QString::fromStdString(ChodeshH(hebrew.Year, hebrew.Month));
}

QString HebrewYearName(const MyDate& hebrew) {
    return QString::fromStdString(Gimatriya(hebrew.Year, true));
}

// Converts the Gregorian month's first day and last day (MyL gives the month's length) to Hebrew
// dates, then picks one of three forms. If both days are in the same Hebrew month, the result is
// that month and its year. If the months differ but the year is the same, the result is both
// months joined by kMonthSpan, followed by one year. If the Hebrew year changes within the month,
// each month carries its own year.
QString HebrewMonthsSpanned(int month, int year) {
    const MyDate first = DateLToH(1, month, year);
    const MyDate last = DateLToH(MyL(month, year), month, year);
    if (first.Month == last.Month && first.Year == last.Year)
        return HebrewMonthName(first) + u' ' + HebrewYearName(first);
    const QString span = QString::fromUtf8(texts::kMonthSpan);
    if (first.Year == last.Year)
        return HebrewMonthName(first) + span + HebrewMonthName(last) + u' ' + HebrewYearName(last);
    return HebrewMonthName(first) + u' ' + HebrewYearName(first) + span + HebrewMonthName(last) +
           u' ' + HebrewYearName(last);
}

} // namespace

// The title is the Gregorian month's name and its number year, the subtitle is the Hebrew span,
// and the plan's name is passed through. Only Month and Year of the date are read, so any day of
// the month gives the same heading.
PageHeading MonthHeading(const MyDate& anyDayOfMonth, const std::string& planName) {
    return {QString::fromStdString(ChodeshL(anyDayOfMonth.Month)) + u' ' +
                QString::number(anyDayOfMonth.Year),
            HebrewMonthsSpanned(anyDayOfMonth.Month, anyDayOfMonth.Year),
            QString::fromStdString(planName)};
}

// The page rectangle is the device's paintable area in its own dots, with the origin at its top
// left. The title and the Hebrew subtitle are stacked in the right half, and the plan's name goes
// in the left half.
QRectF DrawPageFrame(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                     const PageHeading& heading, int pageNumber) {
    const QRectF page(0, 0, device.width(), device.height());
    const qreal half = page.width() / 2;
    painter.setPen(PrintStyle::kInk);
    const Paragraph title(heading.title, style.title, half, device);
    title.draw(painter, QPointF(page.right() - half, page.top()));
    const Paragraph subtitle(heading.subtitle, style.subtitle, half, device);
    subtitle.draw(painter, QPointF(page.right() - half, page.top() + title.height()));
    const Paragraph plan(heading.planName, style.subtitle, half, device, Qt::AlignLeft);
    // The plan's name is raised by its own height so that its bottom lines up with the bottom of
    // the title, although it is set in the smaller subtitle font.
    plan.draw(painter, QPointF(page.left(), page.top() + title.height() - plan.height()));

    // The page number is set in the muted colour across the full width and centred. Its bottom
    // sits on the page's bottom edge.
    painter.setPen(PrintStyle::kMuted);
    const Paragraph number(QString::fromUtf8(texts::kPageNumber).arg(pageNumber), style.footer,
                           page.width(), device, Qt::AlignHCenter);
    number.draw(painter, QPointF(page.left(), page.bottom() - number.height()));

    // The body's edges come from the fixed kHeaderMm and kFooterMm bands, not from the heights of
    // the texts just drawn.
    const qreal header = style.dots(PrintStyle::kHeaderMm);
    const qreal footer = style.dots(PrintStyle::kFooterMm);
    return page.adjusted(0, header, 0, -footer);
}

void DrawNoLinesPage(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                     const PrintSchedule& schedule, int pageNumber) {
    // With a range, the heading is that of the month holding the range's first day. Without one,
    // the title and subtitle are empty and only the plan's name is shown.
    const PageHeading heading =
        schedule.range ? MonthHeading(DayNumberToDate(schedule.range->first), schedule.planName)
                       : PageHeading{{}, {}, QString::fromStdString(schedule.planName)};
    const QRectF body = DrawPageFrame(painter, style, device, heading, pageNumber);
    painter.setPen(PrintStyle::kMuted);
    const Paragraph note(QString::fromUtf8(texts::kNoLines), style.tableText, body.width(), device,
                         Qt::AlignHCenter);
    // The note is centred vertically in the body: its top is half its height above the body's
    // middle.
    note.draw(painter, QPointF(body.left(), body.center().y() - note.height() / 2));
}

} // namespace darvona::print
