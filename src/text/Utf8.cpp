/*
 * Decodes UTF-8 one character at a time with DecodeUtf8, which checks the bytes; the other
 * functions walk a text by the lengths it returns.
 */
#include "text/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace darvona {

Utf8Character DecodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller keeps at below text.size(); the lead byte is read before any length check.
    const unsigned lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned codePoint = 0;
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms and leads past 0xF4 only values
    // above U+10FFFF, so they fall to the invalid branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07u;
    } else {
        return {};
    }
    if (at + length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u)
            return {};
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // minimum catches overlong longer forms: E0 80 80 decodes to 0, which is below 0x800.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return {};
    return {static_cast<char32_t>(codePoint), length};
}

std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
    return DecodeUtf8(text, at).length;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::size_t Utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        at += std::max<std::size_t>(Utf8CharacterLength(text, at), 1);
    return count;
}

std::string CodePointName(std::string_view character) {
    if (character.empty())
        return {};
    const auto lead = static_cast<unsigned char>(character[0]);
    // Expects one well-formed character: "א" is D7 90, and (0x17 << 6) | 0x10 gives 0x5D0, written
    // "U+05D0".
    unsigned codePoint = character.size() == 1   ? lead
                         : character.size() == 2 ? lead & 0x1Fu
                         : character.size() == 3 ? lead & 0x0Fu
                                                 : lead & 0x07u;
    for (std::size_t i = 1; i < character.size(); ++i)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(character[i]) & 0x3Fu);
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", codePoint);
    return name;
}

} // namespace darvona
