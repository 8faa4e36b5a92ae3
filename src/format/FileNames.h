#pragma once

#include <string>
#include <string_view>

namespace darvona {

// The rule every file choice follows, in the window and in the command-line tool: a path without
// any "." gets the extension (".txt", ".lst"...); a "." anywhere, even in a folder name, means the
// user chose the name as it stands. A device or a pipe is written as named, and a folder keeps its
// name so that it is refused rather than turned into a file beside it.
std::string CompleteFileName(std::string_view path, std::string_view extension);

} // namespace darvona
