#pragma once

#include "print/PrintSchedule.h"

class QPainter;
class QPagedPaintDevice;

namespace darvona::print {

class PageSequence;
class PrintStyle;

// Draws every line of the schedule's range as a table, page after page: date, Hebrew date,
// time, duration and text, from right to left. Each day is one band, its dates beside its first
// line (and again at the top of a page it runs onto); a row names the month where it changes,
// and every page names its first month on top and repeats the column captions. Starts on the
// sequence's current page. A range without lines gives one page that says so.
void DrawAgenda(QPainter& painter, const PrintStyle& style, QPagedPaintDevice& device,
                PageSequence& pages, const PrintSchedule& schedule);

} // namespace darvona::print
