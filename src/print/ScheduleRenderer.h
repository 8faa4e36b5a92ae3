#pragma once

#include "format/OutputOptions.h"
#include "print/PrintSchedule.h"

class QPagedPaintDevice;

namespace darvona::print {

// Lays the schedule out on the device, page after page: a calendar page for every Gregorian
// month of its days, or the agenda of its range. The device's page size, orientation and margins
// decide the size of everything, so a printer, its preview and a PDF file get the same pages.
// False when the device cannot be painted on.
bool RenderSchedule(const PrintSchedule& schedule, PrintLayout layout, QPagedPaintDevice& device);

} // namespace darvona::print
