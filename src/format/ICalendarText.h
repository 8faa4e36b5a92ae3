#pragma once

#include <string>
#include <string_view>

// Content lines of an iCalendar file: escaped text values and lines folded to the format's
// width. Text is UTF-8.
namespace darvona {

// The longest physical line of an iCalendar file, in octets, without its CR LF.
inline constexpr std::size_t kICalendarLineOctets = 75;

// Appends a text value with backslash, semicolon, comma and line breaks escaped; a CR LF or a
// lone CR or LF becomes one "\n".
void AppendICalendarText(std::string& out, std::string_view text);

// Appends one content line ending in CR LF, folded into physical lines of at most 75 octets:
// each further line starts with a blank, and a break never falls inside a UTF-8 character.
void AppendFoldedLine(std::string& out, std::string_view contentLine);

// The same for the line name + value at `out`, which must have room for
// FoldedLineBound(name.size() + value.size()) octets; returns the end of what was written. The
// name (as "SUMMARY:") must be shorter than a physical line.
char* WriteFoldedLine(char* out, std::string_view name, std::string_view value);

// The most octets a content line of the given length takes folded, with its CR LF.
constexpr std::size_t FoldedLineBound(std::size_t octets) {
    return octets + 3 * (octets / (kICalendarLineOctets - 4) + 1);
}

// The text with every byte that is not part of a well-formed UTF-8 character replaced by U+FFFD,
// for names taken from outside (a file name) that go into the calendar.
std::string ValidUtf8(std::string_view text);

} // namespace darvona
