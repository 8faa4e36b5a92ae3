/*
 * Opens a painter on the paged device with right-to-left layout and hands it to the month drawing
 * or the agenda drawing. PageSequence carries the page number. The first page is already open when
 * painting begins, and each later page is opened by asking the sequence for the next one.
 */
#include "print/ScheduleRenderer.h"

#include "calendar/GregorianCalendar.h"
#include "print/AgendaPages.h"
#include "print/MonthPage.h"
#include "print/PageFrame.h"
#include "print/PageSequence.h"
#include "print/PrintStyle.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace darvona::print {
namespace {

void DrawMonths(QPainter& painter, const PrintStyle& style, QPagedPaintDevice& device,
                PageSequence& pages, const PrintSchedule& schedule) {
    // With no days held (there is no range), a single page carrying the note is drawn instead of
    // any calendar.
    if (schedule.days.empty()) {
        DrawNoLinesPage(painter, style, device, schedule, pages.number());
        return;
    }
    for (const PrintDay& day : schedule.days) {
        const bool first = &day == &schedule.days.front();
        // A page starts at the first day held and at every 1st of a month after it, giving one
        // page per Gregorian month of the days held.
        if (day.date.Day != 1 && !first)
            continue;
        // The first month uses the page that is already open. If next() fails, for example because
        // a printer job was cancelled, drawing stops without further pages.
        if (!first && !pages.next())
            return;
        // The heading and the grid are given the month's 1st, whatever day the page started on.
        const MyDate month = MakeMyDate(1, day.date.Month, day.date.Year);
        const QRectF body = DrawPageFrame(painter, style, device,
                                          MonthHeading(month, schedule.planName), pages.number());
        DrawMonthGrid(painter, style, device, schedule, month, body);
    }
}

} // namespace

bool RenderSchedule(const PrintSchedule& schedule, PrintLayout layout, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setLayoutDirection(Qt::RightToLeft);
    const PrintStyle style(device);
    PageSequence pages(device);
    if (layout == PrintLayout::Month)
        DrawMonths(painter, style, device, pages, schedule);
    else
        DrawAgenda(painter, style, device, pages, schedule);
    // end() finishes the last page, and its success is the function's result.
    return painter.end();
}

} // namespace darvona::print
