#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace darvona {

// The character that starts at text[at]: its code point and its length in bytes (1 for ASCII),
// or the length 0 when the bytes there are not one. The one UTF-8 decoder of the program.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Utf8Character DecodeUtf8(std::string_view text, std::size_t at);

// The length in bytes of the UTF-8 character that starts at text[at] (1 for ASCII), or 0 when
// the bytes there are not one: a stray continuation byte, a cut or overlong sequence, a
// surrogate or a value past U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);

// True when the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// The number of characters; a byte that is not UTF-8 counts as one.
std::size_t Utf8CharacterCount(std::string_view text);

// "U+05D0" for the UTF-8 character "א".
std::string CodePointName(std::string_view character);

} // namespace darvona
