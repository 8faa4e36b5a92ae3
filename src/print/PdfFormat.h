#pragma once

#include "format/ScheduleFormats.h"

#include <optional>
#include <string_view>

// Standard C++ only, apart from the rest of this folder: darvona-cli, which never loads Qt,
// knows the format by it too.
namespace darvona::print {

// Enters the PDF format in the table of formats, once: the next number, stored as 3 in a plan's
// options line, "pdf" on the command line, ".pdf". The programs that draw pages give their
// writer; darvona-cli gives none, and hands a PDF to darvona-pdf before any writer is called.
// Later calls return the format entered first.
ScheduleFormat RegisterPdfFormat(ScheduleWriterFunction writer);

// The PDF format's number, once it is entered.
std::optional<ScheduleFormat> PdfFormat();

// The command line's names: "month" and "agenda", "a4" and "letter"; none for another name.
std::optional<PrintLayout> PrintLayoutNamed(std::string_view name);
std::optional<PaperSize> PaperNamed(std::string_view name);

} // namespace darvona::print
