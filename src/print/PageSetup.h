#pragma once

#include "format/OutputOptions.h"

#include <QPageLayout>

namespace darvona::print {

// The page a layout is printed on: the paper chosen, the month calendar across it (its grid is
// wider than tall), the agenda along it, with the margins every printer can reach. The PDF file
// and the window's printer are set up from it alike.
QPageLayout PrintPageLayout(PrintLayout layout, PaperSize paper);

} // namespace darvona::print
