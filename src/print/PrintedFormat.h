#pragma once

#include "format/OutputOptions.h"

namespace darvona::print {

// Enters the PDF format in the table of formats with the writer that draws its pages; the
// window and darvona-pdf call it at start, before any format is read.
ScheduleFormat RegisterPrintedFormat();

} // namespace darvona::print
