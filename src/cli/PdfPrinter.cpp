/*
 * Finds darvona-pdf by a path relative to this program's own file, which it reads through the
 * /proc/self/exe link. It then replaces this process with that program, passing the same argv.
 */
#include "cli/PdfPrinter.h"

#include "errors/PlanError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace darvona::cli {
namespace {

constexpr const char* kOwnFile = "/proc/self/exe";
constexpr const char* kPrinterName = "darvona-pdf";

std::filesystem::path PrinterPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(kOwnFile, error);
    if (error)
        throw PlanError("cannot find the PDF printer: " + std::string(kOwnFile) + ": " +
                        error.message());
    // lexically_normal collapses the "." and ".." parts that the configured relative folder may
    // add.
    return (self.parent_path() / DARVONA_PDF_FROM_CLI / kPrinterName).lexically_normal();
}

} // namespace

void RunPdfPrinter(char* argv[]) {
    const std::string printer = PrinterPath().string();
    // Text still buffered in cout would be lost once execv replaces the process image, so it is
    // flushed first.
    std::cout.flush();
    execv(printer.c_str(), argv);
    // errno is copied at once, because building the message could change it.
    const int error = errno;
    throw PlanError("cannot start the PDF printer " + printer + ": " + std::strerror(error));
}

} // namespace darvona::cli
