/*
 * Adds the extension only when the path has no dot anywhere, even in a folder name.
 */
#include "plan/FileNames.h"

namespace darvona {

std::string CompleteFileName(std::string_view path, std::string_view extension) {
    std::string name(path);
    if (name.find('.') == std::string::npos)
        name += extension;
    return name;
}

} // namespace darvona
