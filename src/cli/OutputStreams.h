#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace darvona::cli {

// How messages name standard output.
inline const std::string kStandardOutput = "standard output";

// The descriptor an output name stands for when it names a stream of this process rather than a
// file; such a name is written as that stream, without the extension rule. "-" and /dev/stdout
// are standard output, /dev/stderr standard error, /dev/stdin descriptor 0, /dev/fd/N and
// /proc/self/fd/N descriptor N. No value for any other name.
std::optional<int> NamedDescriptor(std::string_view output);

// Writes what `write` puts into its stream to descriptor fd and flushes it. A failed write
// throws PlanError naming `name` with the reason of the call that failed (a full device, a
// closed stream, a broken pipe).
void WriteToDescriptor(int fd, const std::string& name,
                       const std::function<void(std::ostream&)>& write);

} // namespace darvona::cli
