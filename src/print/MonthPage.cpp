/*
 * Draws one Gregorian month as a grid of weeks. DrawMonthGrid works out how many empty cells come
 * before day 1 and how many rows the month needs. It draws the weekday names in a strip above the
 * grid. It then fills each cell with DrawDayCell, or with the outside fill when the cell has no
 * day in the schedule. The grid lines are drawn last, so they sit on top of the cell fills.
 * CellRect counts columns from the right.
 */
#include "print/MonthPage.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "print/DayCell.h"
#include "print/Paragraph.h"
#include "print/PrintStyle.h"

#include <QPainter>

namespace darvona::print {
namespace {

constexpr qreal kWeekdayRowMm = 6;

// Column 0 is the rightmost: Sunday.
QRectF CellRect(const QRectF& grid, int row, int column, qreal width, qreal height) {
    // Example: with cells 100 wide and the grid's right edge at 700, column 0 spans 600 to 700.
    return {grid.right() - (column + 1) * width, grid.top() + row * height, width, height};
}

void DrawWeekdayNames(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                      const QRectF& row) {
    const qreal width = row.width() / kDaysInWeek;
    painter.setPen(PrintStyle::kInk);
    for (int column = 0; column < kDaysInWeek; ++column) {
        // Weekday numbers start at 1, in column 0.
        const Paragraph name(QString::fromStdString(DayInWeek(column + 1)), style.columnHead, width,
                             device, Qt::AlignHCenter);
        const QRectF cell = CellRect(row, 0, column, width, row.height());
        name.draw(painter, QPointF(cell.left(), cell.center().y() - name.height() / 2));
    }
}

void DrawGridLines(QPainter& painter, const PrintStyle& style, const QRectF& grid, int rows) {
    painter.setPen(QPen(PrintStyle::kGrid, style.lineWidth()));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grid);
    const qreal width = grid.width() / kDaysInWeek;
    const qreal height = grid.height() / rows;
    // Six inner verticals and rows-1 inner horizontals, drawn inside the outer rectangle.
    for (int column = 1; column < kDaysInWeek; ++column)
        painter.drawLine(QPointF(grid.left() + column * width, grid.top()),
                         QPointF(grid.left() + column * width, grid.bottom()));
    for (int row = 1; row < rows; ++row)
        painter.drawLine(QPointF(grid.left(), grid.top() + row * height),
                         QPointF(grid.right(), grid.top() + row * height));
}

} // namespace

void DrawMonthGrid(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                   const PrintSchedule& schedule, const MyDate& firstOfMonth, const QRectF& body) {
    const std::int32_t first = DateToDayNumber(firstOfMonth);
    const int days = MyL(firstOfMonth.Month, firstOfMonth.Year);
    // Weekday 1 falls in column 0, so a first day on weekday 4 leaves three empty cells before it.
    const int lead = WeekdayOf(first) - 1; // empty cells before the first, from the right
    // Rounds up: with 5 empty cells and 31 days, (5 + 31 + 6) / 7 gives 6 rows.
    const int rows = (lead + days + kDaysInWeek - 1) / kDaysInWeek;

    const QRectF names(body.left(), body.top(), body.width(), style.dots(kWeekdayRowMm));
    DrawWeekdayNames(painter, style, device, names);
    const QRectF grid = body.adjusted(0, names.height(), 0, 0);
    const qreal width = grid.width() / kDaysInWeek;
    const qreal height = grid.height() / rows;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kDaysInWeek; ++column) {
            const QRectF cell = CellRect(grid, row, column, width, height);
            // Example: with 3 empty cells, row 0 column 3 gives day 1. Cells before the first day
            // give values of 0 or less.
            const int dayOfMonth = row * kDaysInWeek + column - lead + 1;
            const PrintDay* day = schedule.day(first + dayOfMonth - 1);
            // Cells outside the month, or with no day in the schedule, get the outside fill
            // instead of a day cell.
            if (dayOfMonth < 1 || dayOfMonth > days || !day)
                painter.fillRect(cell, PrintStyle::kOutside);
            else
                DrawDayCell(painter, style, device, *day, cell);
        }
    DrawGridLines(painter, style, grid, rows);
}

} // namespace darvona::print
