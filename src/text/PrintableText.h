#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace darvona {

// A text as it may be shown inside a message: control characters and bytes that are not UTF-8
// are written as escapes ("\0", "\t", "\x1B"), so a NUL cannot cut the message short and a line
// break cannot split it; a text longer than maxCharacters keeps its beginning and ends in "…".
std::string PrintableText(std::string_view text, std::size_t maxCharacters = 60);

} // namespace darvona
