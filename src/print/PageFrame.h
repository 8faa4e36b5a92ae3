#pragma once

#include "calendar/MyDate.h"
#include "print/PrintSchedule.h"

#include <QRectF>
#include <QString>

#include <string>

class QPainter;
class QPaintDevice;

namespace darvona::print {

class PrintStyle;

// What the top of a page says: the Gregorian month on the right, the Hebrew months it spans
// under it, the plan's name on the left.
struct PageHeading {
    QString title;
    QString subtitle;
    QString planName;
};

// The heading of a Gregorian month: "ינואר 2027" over the first and the last Hebrew month it
// touches, "טבת – שבט ה'תשפ"ז" (each with its year when the two years differ).
PageHeading MonthHeading(const MyDate& anyDayOfMonth, const std::string& planName);

// Draws the header and the page number in the footer; gives the rectangle left for the body.
QRectF DrawPageFrame(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                     const PageHeading& heading, int pageNumber);

// A page for a range without lines: the heading of the range's first month (only the plan's
// name when there is no range at all) and a note in place of the body.
void DrawNoLinesPage(QPainter& painter, const PrintStyle& style, const QPaintDevice& device,
                     const PrintSchedule& schedule, int pageNumber);

} // namespace darvona::print
