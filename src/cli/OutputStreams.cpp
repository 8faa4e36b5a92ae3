/*
 * Recognizes output names that refer to this process's own streams and writes text to a descriptor
 * through a DescriptorBuffer. A failed write or flush becomes a PlanError that names the output.
 */
#include "cli/OutputStreams.h"

#include "errors/PlanError.h"
#include "format/DescriptorBuffer.h"
#include "text/NumberText.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace darvona::cli {

namespace {

struct StreamName {
    std::string_view name;
    int fd;
};

constexpr std::array<StreamName, 4> kStreamNames = {{
    {"-", STDOUT_FILENO},
    {"/dev/stdout", STDOUT_FILENO},
    {"/dev/stderr", STDERR_FILENO},
    {"/dev/stdin", STDIN_FILENO},
}};

// Followed by the descriptor's number.
constexpr std::array<std::string_view, 2> kDescriptorFolders = {"/dev/fd/", "/proc/self/fd/"};

} // namespace

std::optional<int> NamedDescriptor(std::string_view output) {
    for (const StreamName& stream : kStreamNames)
        if (output == stream.name)
            return stream.fd;
    // Exact names are checked before the folder prefixes. For a folder prefix, the text after it
    // is handed to ParseNumber, so "/dev/fd/3" gives descriptor 3.
    for (const std::string_view folder : kDescriptorFolders)
        if (output.starts_with(folder))
            return ParseNumber(output.substr(folder.size()));
    return std::nullopt;
}

void WriteToDescriptor(int fd, const std::string& name,
                       const std::function<void(std::ostream&)>& write) {
    DescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    write(out);
    out.flush();
    // The errno that the buffer recorded is preferred. A stream that failed without one is
    // reported as EIO.
    if (buffer.error() != 0 || !out)
        throw PlanError(ErrorCode::WriteFailed, {}, buffer.error() != 0 ? buffer.error() : EIO)
            .at(name);
}

} // namespace darvona::cli
