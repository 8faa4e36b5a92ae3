#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The single-byte Hebrew code page of the calendar-import file, the definitions file and the
// error log. Inside the program text is UTF-8.
namespace darvona {

// Thrown for a character the code page cannot hold (the message names it, e.g. "U+263A")
// or for bytes that are not valid in the source encoding.
class EncodingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string Utf8ToWindows1255(std::string_view utf8);
std::string Windows1255ToUtf8(std::string_view bytes);

} // namespace darvona
