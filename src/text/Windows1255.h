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

// The first character of the UTF-8 text that the code page cannot hold, or the first byte that
// is not UTF-8; empty when the whole text can be encoded.
std::string_view FirstOutsideWindows1255(std::string_view utf8);

} // namespace darvona
