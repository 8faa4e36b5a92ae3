#pragma once

#include "print/PrintSchedule.h"

#include <QRectF>

class QPainter;
class QPaintDevice;

namespace darvona::print {

class PrintStyle;

// One day of the month calendar: the Gregorian day and the Hebrew date on top, the festival
// under them, then the day's lines, each with its time when the time changes. Review lines are
// marked by a bar beside them and their colour, headings are bold. Lines that do not fit give
// way, from the last, to "ועוד N".
void DrawDayCell(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                 const PrintDay& day, const QRectF& cell);

} // namespace darvona::print
