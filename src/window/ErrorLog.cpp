/*
 * Writes one line per failure to the error log. ErrorLogLine joins the version, the texts with
 * their line breaks flattened, the number, the date and the time with '|'. LogError converts that
 * line to Windows-1255 and appends it with CR LF.
 */
#include "window/ErrorLog.h"

#include "format/ProgramVersion.h"
#include "text/Utf8.h"
#include "text/Windows1255.h"

#include <cstdio>
#include <fstream>
#include <string_view>

namespace darvona {

namespace {

// A failure text may span lines; the log keeps one line per failure.
std::string OneLine(std::string_view text) {
    std::string line(text);
    // Each CR and each LF becomes a space, so "a\r\nb" becomes "a  b" with two spaces.
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

std::string TwoDigits(unsigned value) {
    char digits[3];
    // Keeps the last two digits, zero-padded: 7 gives "07" and 2024 gives "24". The array holds
    // the two digits and the terminator.
    std::snprintf(digits, sizeof digits, "%02u", value % 100);
    return digits;
}

// "<U+65E5>" for a character the code page lacks, so the log still says what was there.
std::string CodePointText(std::string_view utf8Character) {
    return "<" + CodePointName(utf8Character) + ">";
}

// Encodes character by character so that one foreign character costs only itself.
std::string ToCodePage(std::string_view utf8) {
    try {
        // The whole line is converted at once when it can be; the per-character pass runs only
        // after that fails.
        return Utf8ToWindows1255(utf8);
    } catch (const EncodingError&) {
    }
    std::string bytes;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = start + 1;
        // UTF-8 continuation bytes have the form 10xxxxxx, so end stops at the next lead byte; a
        // three-byte character covers start up to start+3.
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        try {
            bytes += Utf8ToWindows1255(utf8.substr(start, end - start));
        } catch (const EncodingError&) {
            bytes += CodePointText(utf8.substr(start, end - start));
        }
        start = end;
    }
    return bytes;
}

} // namespace

std::string ErrorLogLine(std::string_view module, std::string_view place, int number,
                         std::string_view description, std::chrono::local_seconds now) {
    using namespace std::chrono;
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    // The year is written in full, not cut to two digits.
    const std::string dateText = TwoDigits(static_cast<unsigned>(date.day())) + "-" +
                                 TwoDigits(static_cast<unsigned>(date.month())) + "-" +
                                 std::to_string(static_cast<int>(date.year()));
    const std::string timeText = TwoDigits(static_cast<unsigned>(time.hours().count())) + ":" +
                                 TwoDigits(static_cast<unsigned>(time.minutes().count()));
    return std::string(ProgramVersion()) + "|" + OneLine(module) + "|" + OneLine(place) + "|" +
           std::to_string(number) + "|" + OneLine(description) + "|" + dateText + "|" + timeText;
}

bool LogError(const std::filesystem::path& logFile, std::string_view module, std::string_view place,
              int number, std::string_view description, std::chrono::local_seconds now) {
    // Binary mode keeps the CR LF written below from being translated; app makes each write append
    // and opening create the file.
    std::ofstream out(logFile, std::ios::binary | std::ios::app);
    out << ToCodePage(ErrorLogLine(module, place, number, description, now)) << "\r\n";
    out.close();
    // close flushes the stream, and a failed open, write or flush leaves failbit set.
    return !out.fail();
}

} // namespace darvona
