#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace darvona {

// The bytes of a file that is read as one text, with every call checked: a read that fails is
// an error, never the end of the file. A file of more than `limit` bytes is refused after
// reading at most that much, so that a device that never ends (/dev/zero) or a huge file cannot
// take all memory. Throws PlanError naming the file: OpenedFolder, OpenFailed or ReadFailed
// (with the errno of the failed call), or FileTooLarge (with the limit in MiB).
std::string ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

} // namespace darvona
