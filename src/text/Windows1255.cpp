/*
 * Converts text between UTF-8 and the Windows-1255 single-byte code page. kHighBytes maps bytes
 * 0x80 to 0xFF to code points for decoding. kByCodePoint holds the same pairs sorted at compile
 * time and serves binary-search lookups for encoding and for FirstOutsideWindows1255. UTF-8 input
 * is read through DecodeUtf8 by way of readUtf8, and both conversions throw EncodingError at the
 * first character or byte they cannot convert.
 */
#include "text/Windows1255.h"

#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace darvona {

namespace {

// Unicode's mapping of the bytes 0x80-0xFF (CP1255.TXT); 0 marks a byte the code page leaves
// undefined. Bytes below 0x80 are ASCII.
constexpr std::array<char32_t, 128> kHighBytes = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0000, 0x2039, 0x0000, 0x0000, 0x0000, 0x0000, // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0000, 0x203A, 0x0000, 0x0000, 0x0000, 0x0000, // 0x98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // 0xB8
    0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7, // 0xC0
    0x05B8, 0x05B9, 0x0000, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF, // 0xC8
    0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3, // 0xD0
    0x05F4, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, // 0xD8
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7, // 0xE0
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF, // 0xE8
    0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7, // 0xF0
    0x05E8, 0x05E9, 0x05EA, 0x0000, 0x0000, 0x200E, 0x200F, 0x0000, // 0xF8
};

using CodeToByte = std::pair<char32_t, unsigned char>;

// The same table sorted by code point, for encoding by binary search.
constexpr std::array<CodeToByte, 128> kByCodePoint = [] {
    // Undefined bytes carry code 0 and sort to the front; lookups are made only for code points of
    // 0x80 and above, so those entries never match.
    std::array<CodeToByte, 128> table{};
    for (std::size_t i = 0; i < kHighBytes.size(); ++i)
        table[i] = {kHighBytes[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(table.begin(), table.end());
    return table;
}();

std::string hexText(unsigned value, int digits) {
    char buffer[16];
    // %0*X zero-pads to the given width, so hexText(0x5D0, 4) gives "05D0".
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// Writes the 1 to 4 UTF-8 bytes of a code point; every caller passes a value from the table, an
// input byte below 0x80 or the result of a successful decode.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

[[noreturn]] void throwInvalidUtf8(std::size_t at) {
    throw EncodingError("Invalid UTF-8 at byte " + std::to_string(at));
}

// The code point that starts at `at`, which moves past it. Overlong forms, surrogates and
// values past U+10FFFF are refused, as the UTF-8 standard requires.
char32_t readUtf8(std::string_view text, std::size_t& at) {
    const Utf8Character character = DecodeUtf8(text, at);
    // at moves only on success, so on a throw it still holds the bad byte's offset.
    if (character.length == 0)
        throwInvalidUtf8(at);
    at += character.length;
    return character.codePoint;
}

const CodeToByte* findCodePoint(char32_t code) {
    const auto found =
        std::lower_bound(kByCodePoint.begin(), kByCodePoint.end(), CodeToByte{code, 0});
    return found != kByCodePoint.end() && found->first == code ? &*found : nullptr;
}

unsigned char encodeCodePoint(char32_t code) {
    if (code < 0x80)
        return static_cast<unsigned char>(code);
    if (const CodeToByte* found = findCodePoint(code))
        return found->second;
    // The message re-encodes the refused code point so that it shows as itself beside its number.
    std::string character;
    appendUtf8(character, code);
    throw EncodingError("Character U+" + hexText(code, 4) + " '" + character +
                        "' cannot be written in Windows-1255");
}

} // namespace

std::string Utf8ToWindows1255(std::string_view utf8) {
    std::string bytes;
    // Each code point takes at least one input byte and gives exactly one output byte, so
    // utf8.size() bounds the result.
    bytes.reserve(utf8.size());
    std::size_t at = 0;
    // The first bad sequence or unencodable character throws, and no partial result is returned.
    while (at < utf8.size())
        bytes += static_cast<char>(encodeCodePoint(readUtf8(utf8, at)));
    return bytes;
}

std::string_view FirstOutsideWindows1255(std::string_view utf8) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t start = at;
        // An invalid sequence is reported as its single first byte instead of ending the scan with
        // an exception.
        try {
            const char32_t code = readUtf8(utf8, at);
            if (code >= 0x80 && !findCodePoint(code))
                return utf8.substr(start, at - start);
        } catch (const EncodingError&) {
            return utf8.substr(start, 1);
        }
    }
    // An empty view means every character can be written; a non-empty one points into utf8 and is
    // valid only as long as utf8 is.
    return {};
}

std::string Windows1255ToUtf8(std::string_view bytes) {
    std::string utf8;
    // A size hint only: high bytes decode to two or three UTF-8 bytes.
    utf8.reserve(bytes.size() * 2);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const char32_t code = byte < 0x80 ? byte : kHighBytes[byte - 0x80];
        // Byte 0 maps to code 0 and passes through as NUL; a high byte whose entry is 0 is
        // undefined and throws with its offset.
        if (code == 0 && byte != 0)
            throw EncodingError("Byte 0x" + hexText(byte, 2) + " at offset " + std::to_string(at) +
                                " is not defined in Windows-1255");
        appendUtf8(utf8, code);
    }
    return utf8;
}

} // namespace darvona
