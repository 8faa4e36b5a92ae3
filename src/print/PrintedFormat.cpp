/*
 * Registers the PDF format with WritePdfSchedule as the writer that draws its pages.
 */
#include "print/PrintedFormat.h"

#include "print/PdfFormat.h"
#include "print/PdfSchedule.h"

namespace darvona::print {

ScheduleFormat RegisterPrintedFormat() {
    return RegisterPdfFormat(WritePdfSchedule);
}

} // namespace darvona::print
