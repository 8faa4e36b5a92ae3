/*
 * Turns a schedule request into a PDF on a standard stream. WritePdfSchedule gathers the range,
 * the days and the store's lines into a PrintSchedule. WritePdf wraps the stream in a
 * StreamDevice, sets up a QPdfWriter on it with the page layout, the title and the creator, and
 * has RenderSchedule draw the pages through it.
 */
#include "print/PdfSchedule.h"

#include "errors/PlanError.h"
#include "format/ProgramVersion.h"
#include "print/PageSetup.h"
#include "print/PrintDays.h"
#include "print/ScheduleLines.h"
#include "print/ScheduleRenderer.h"
#include "print/StreamDevice.h"

#include <QPdfWriter>

#include <cerrno>

namespace darvona::print {
namespace {

// Positions are kept in fractions of a dot, so this is fine enough for any page.
constexpr int kDotsPerInch = 300;

} // namespace

void WritePdf(std::ostream& out, const PrintSchedule& schedule, PrintLayout layout,
              PaperSize paper) {
    // The device is declared before the writer, so it is destroyed after it, and the writer's last
    // bytes still reach the stream.
    StreamDevice device(out);
    QPdfWriter pdf(&device);
    pdf.setResolution(kDotsPerInch);
    pdf.setPageLayout(PrintPageLayout(layout, paper));
    pdf.setTitle(QString::fromStdString(schedule.planName));
    const std::string_view version = ProgramVersion();
    pdf.setCreator(QStringLiteral("Darvona ") +
                   QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())));
    // A painter that could not start or end, and a stream that went bad during writing, both end
    // as one WriteFailed error carrying EIO. The stream is tested after rendering, so a failed
    // write is caught even when the writer goes on.
    if (!RenderSchedule(schedule, layout, pdf) || !out)
        throw PlanError(ErrorCode::WriteFailed, {}, EIO);
}

void WritePdfSchedule(std::ostream& out, LineStore& store, const ScheduleRequest& request) {
    const OutputOptions& options = request.options;
    // Days given in the request win. Otherwise the range runs from the first line's day to the
    // last line's day, or there is none when the store holds no lines.
    const std::optional<DayRange> range =
        request.days ? request.days : LineDays(store, options.ChkSeferName);
    PrintSchedule schedule = MakePrintDays(request.calendar.name, range, options.printLayout,
                                           request.plan.outsideIsrael);
    AddScheduleLines(schedule, store, options.ChkSeferName);
    WritePdf(out, schedule, options.printLayout, options.paper);
}

} // namespace darvona::print
