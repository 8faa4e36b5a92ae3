/*
 * Appends the extension to a path without any ".", unless the path ends in "/" or names an
 * existing file that is not a regular file.
 */
#include "format/FileNames.h"

#include "format/SafeFile.h"

namespace darvona {

std::string CompleteFileName(std::string_view path, std::string_view extension) {
    std::string name(path);
    if (name.find('.') == std::string::npos && !NamesSpecialFileOrFolder(name))
        name += extension;
    return name;
}

} // namespace darvona
