#include "text/PrintableText.h"

#include "text/Utf8.h"

#include <cstdio>

namespace darvona {
namespace {

constexpr std::string_view kEllipsis = "…";

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
    case '\0':
        out += "\\0";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\n':
        out += "\\n";
        return;
    default:
        break;
    }
    // Five bytes hold the backslash, the x, two hex digits and the terminating NUL.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
    out += escape;
}

// The C1 controls and the byte-order mark show nothing, yet change what follows them.
bool IsInvisible(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 2)
        return byte(0) == 0xC2 && byte(1) < 0xA0;
    return character == "\xEF\xBB\xBF";
}

void AppendCodePointEscape(std::string& out, std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    const unsigned codePoint =
        character.size() == 2
            ? ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu)
            : ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", codePoint);
    out += escape;
}

} // namespace

std::string PrintableText(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        // The limit is checked before reading, so the ellipsis appears only when characters
        // remain: a text of exactly maxCharacters gets none, and a limit of 0 gives just the
        // ellipsis.
        if (characters == maxCharacters) {
            out += kEllipsis;
            break;
        }
        const auto c = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8CharacterLength(text, at);
        // An invalid byte is escaped alone and counts as one character, so a lone 0xC3 becomes
        // "\xC3".
        if (length == 0 || c < 0x20 || c == 0x7F) {
            AppendEscape(out, c);
            ++at;
        } else if (IsInvisible(text.substr(at, length))) {
            AppendCodePointEscape(out, text.substr(at, length));
            at += length;
        } else {
            out.append(text, at, length);
            at += length;
        }
        ++characters;
    }
    return out;
}

} // namespace darvona
