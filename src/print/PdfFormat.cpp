/*
 * Keeps the PDF format's entry in the table of formats, so that it is registered at most once and
 * can be looked up later. Also maps the command line's names to layouts and paper sizes.
 */
#include "print/PdfFormat.h"

namespace darvona::print {
namespace {

// The stored codes of the formats before it are 0 to 2.
constexpr int kStoredCode = 3;

// A function-local static, so it exists on first use whichever of the program's statics are set up
// first.
std::optional<ScheduleFormat>& Registered() {
    static std::optional<ScheduleFormat> format;
    return format;
}

} // namespace

ScheduleFormat RegisterPdfFormat(ScheduleWriterFunction writer) {
    std::optional<ScheduleFormat>& registered = Registered();
    // Only the first call registers anything. The writer given on a later call is dropped, and the
    // entry made first is returned.
    if (!registered)
        registered = RegisterScheduleFormat(
            {ScheduleFormat::Personal, kStoredCode, "pdf", "קובץ PDF להדפסה", "PDF file to print",
             ".pdf", "קבצי PDF (*.pdf)", "PDF Files (*.pdf)", false,
             FormatOptions{false, false, false}, std::move(writer)});
    return *registered;
}

// Empty until RegisterPdfFormat has been called once.
std::optional<ScheduleFormat> PdfFormat() {
    return Registered();
}

std::optional<PrintLayout> PrintLayoutNamed(std::string_view name) {
    // The names are compared exactly, so "Month" or "A4" gives none.
    if (name == "month")
        return PrintLayout::Month;
    if (name == "agenda")
        return PrintLayout::Agenda;
    return std::nullopt;
}

std::optional<PaperSize> PaperNamed(std::string_view name) {
    if (name == "a4")
        return PaperSize::A4;
    if (name == "letter")
        return PaperSize::Letter;
    return std::nullopt;
}

} // namespace darvona::print
