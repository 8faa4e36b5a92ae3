#pragma once

#include <string>
#include <string_view>

namespace darvona {

// Mixed-direction text in UTF-8. A path, a file name or a Latin fragment inside Hebrew text takes
// over the direction of the line around it, moving numbers and punctuation away from their
// words; enclosed in Unicode isolates it keeps its own order and leaves the line's alone.

// The text in a first-strong isolate (U+2068 … U+2069): it reads in the direction of its first
// letter.
std::string Isolated(std::string_view text);
// A path in a left-to-right isolate (U+2066 … U+2069), as file managers show paths, whatever
// language its folders are named in.
std::string IsolatedPath(std::string_view path);

} // namespace darvona
