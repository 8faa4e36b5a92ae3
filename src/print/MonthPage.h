#pragma once

#include "print/PrintSchedule.h"

#include <QRectF>

class QPainter;
class QPaintDevice;

namespace darvona::print {

class PrintStyle;

// Draws the calendar of one Gregorian month into `body`: a row of weekday names, then a week a
// row with Sunday on the right. Each day of the month is a cell with its Gregorian day, Hebrew
// date, festival and lines; a cell too small for its lines shows those that fit and how many it
// leaves out. The schedule must hold every day of the month.
void DrawMonthGrid(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                   const PrintSchedule& schedule, const MyDate& firstOfMonth, const QRectF& body);

} // namespace darvona::print
