#pragma once

#include <QString>

namespace darvona {

// Mixed-direction text. A path, a file name or a Latin fragment inside Hebrew text takes over
// the direction of the line around it, moving numbers and punctuation away from their words;
// enclosed in Unicode isolates it keeps its own order and leaves the line's alone.

// The text in a first-strong isolate (U+2068 … U+2069): it reads in the direction of its own
// first letter.
QString isolated(const QString& text);
// A path or file name in a left-to-right isolate (U+2066 … U+2069), as file managers show paths,
// whatever language its folders are named in.
QString isolatedPath(const QString& path);

} // namespace darvona
