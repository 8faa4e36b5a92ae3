#pragma once

namespace darvona::cli {

// Hands the command line to darvona-pdf, which darvona-cli has draw a PDF so that it never
// loads Qt itself. The program is found at its installed place relative to this program's own
// file, never through PATH or a shell, and runs in this process's place with the same
// arguments and name. Returns only by throwing PlanError, when it cannot be started.
[[noreturn]] void RunPdfPrinter(char* argv[]);

} // namespace darvona::cli
