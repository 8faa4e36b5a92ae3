#include "format/ICalendarText.h"

#include "text/Utf8.h"

#include <algorithm>
#include <array>

namespace darvona {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes a text value escapes, as a table: the scan for them runs over every byte of every
// portion text.
constexpr auto kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (const char c : {'\\', ';', ',', '\r', '\n'})
        escaped[static_cast<unsigned char>(c)] = true;
    return escaped;
}();

bool isEscaped(char c) {
    return kEscaped[static_cast<unsigned char>(c)];
}

// Where a physical line that may take up to `room` octets of rest ends: before the last
// character that would not fit whole. A run of bytes without a character start (only in text
// that is not UTF-8) is cut at the width.
std::size_t breakPoint(std::string_view rest, std::size_t room) {
    if (rest.size() <= room)
        return rest.size();
    for (std::size_t at = room; at > 0; --at) {
        if (!isContinuationByte(rest[at]))
            return at;
    }
    return room;
}

} // namespace

void AppendICalendarText(std::string& out, std::string_view text) {
    // Most of a portion text needs no escape: it is copied in runs between the characters that
    // do.
    out.reserve(out.size() + 2 * text.size());
    while (!text.empty()) {
        const auto special = std::find_if(text.begin(), text.end(), isEscaped);
        const auto run = static_cast<std::size_t>(special - text.begin());
        out.append(text.data(), run);
        if (run == text.size())
            return;
        const char c = text[run];
        text.remove_prefix(run + 1);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && !text.empty() && text.front() == '\n')
                text.remove_prefix(1);
            out += "\\n";
        } else {
            out += '\\';
            out += c;
        }
    }
}

char* WriteFoldedLine(char* out, std::string_view name, std::string_view value) {
    // std::copy, not memcpy: an empty part may have no data pointer at all, which memcpy must
    // not be given even for zero bytes.
    const auto put = [&out](std::string_view part) {
        out = std::copy(part.begin(), part.end(), out);
    };
    put(name);
    std::size_t cut = breakPoint(value, kICalendarLineOctets - name.size());
    put(value.substr(0, cut));
    put(kLineEnd);
    value.remove_prefix(cut);
    while (!value.empty()) {
        // The leading blank of a continuation line counts toward its width.
        cut = breakPoint(value, kICalendarLineOctets - 1);
        put(" ");
        put(value.substr(0, cut));
        put(kLineEnd);
        value.remove_prefix(cut);
    }
    return out;
}

void AppendFoldedLine(std::string& out, std::string_view contentLine) {
    const std::size_t used = out.size();
    out.resize(used + FoldedLineBound(contentLine.size()));
    char* end = WriteFoldedLine(out.data() + used, {}, contentLine);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text, 0);
        if (length == 0) {
            valid += kReplacement;
            text.remove_prefix(1);
        } else {
            valid += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return valid;
}

} // namespace darvona
