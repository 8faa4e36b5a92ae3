#pragma once

#include "format/OutputOptions.h"
#include "format/ScheduleFormats.h"
#include "print/PrintSchedule.h"

#include <ostream>

namespace darvona::print {

// Writes the schedule as a PDF document in the layout and on the paper chosen (PrintPageLayout),
// its font embedded and its text in reading order. Pages are written out one by one as they
// are drawn. Throws PlanError when the stream fails.
void WritePdf(std::ostream& out, const PrintSchedule& schedule, PrintLayout layout,
              PaperSize paper);

// The PDF format's writer in the table of formats: the store's lines, printed in the options'
// layout and paper, over the days the request asks for or else the days of the lines, under
// the plan's name (the calendar name).
void WritePdfSchedule(std::ostream& out, LineStore& store, const ScheduleRequest& request);

} // namespace darvona::print
