/*
 * Stateless helpers that split and search text, quote CSV fields and convert between "HH:MM" text
 * and minutes since midnight. No helper shares state with another. Time2Minutes is the only one
 * that throws; the rest answer bad or empty input with no value or a plain copy.
 */
#include "text/NewFunction.h"

#include "text/NumberText.h"

#include <algorithm>

namespace darvona {

namespace {

// Empty text counts as blank, and only the space character is skipped, not tabs.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// One or two ASCII digits whose value is at most maxValue.
std::optional<int> timeField(std::string_view text, int maxValue) {
    // Rejects three or more digits before parsing, so "007" is not read as 7; ParseNumber refuses
    // empty text and signs.
    if (text.size() > 2)
        return std::nullopt;
    const std::optional<int> value = ParseNumber(text);
    if (!value || *value > maxValue)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> PosStr(std::string_view StrT, char Div, int StNum) {
    if (StNum <= 0 || isBlank(StrT))
        return std::nullopt;
    std::size_t fieldStart = 0;
    // Skips StNum - 1 dividers: in "a,b,c" field 2 starts after the first comma and gives "b",
    // field 4 runs out of dividers and gives " ", and in "a,,c" field 2 is empty text, which is
    // still a value.
    for (int field = 1; field < StNum; ++field) {
        const std::size_t divider = StrT.find(Div, fieldStart);
        if (divider == std::string_view::npos)
            return " "; // the callers rely on a single space past the last field
        fieldStart = divider + 1;
    }
    const std::size_t fieldEnd = std::min(StrT.find(Div, fieldStart), StrT.size());
    return std::string(StrT.substr(fieldStart, fieldEnd - fieldStart));
}

std::optional<std::string> Before(std::string_view St, char Sst) {
    if (St.empty())
        return std::nullopt;
    // A St that starts with Sst gives an empty string, which is a value, unlike an empty St.
    return std::string(St.substr(0, St.find(Sst)));
}

std::optional<std::string> After(std::string_view St, char Sst) {
    const std::size_t found = St.find(Sst);
    // A trailing Sst gives no value, while "a:b:c" gives "b:c", everything after the first one.
    if (found == std::string_view::npos || found + 1 == St.size())
        return std::nullopt;
    return std::string(St.substr(found + 1));
}

int StrCount(std::string_view StrT, std::string_view StrN) {
    if (StrN.empty())
        return 0;
    int count = 0;
    // The search resumes past the whole match, so "aaaa" holds "aa" twice, not three times.
    for (std::size_t at = StrT.find(StrN); at != std::string_view::npos;
         at = StrT.find(StrN, at + StrN.size()))
        ++count;
    return count;
}

std::string ReplaceStr(std::string_view StrT, std::string_view FindS, std::string_view RepS) {
    if (FindS.empty())
        return std::string(StrT);
    std::string result;
    result.reserve(StrT.size());
    std::size_t copied = 0;
    for (std::size_t at = StrT.find(FindS); at != std::string_view::npos;
         at = StrT.find(FindS, copied)) {
        result.append(StrT.substr(copied, at - copied)).append(RepS);
        copied = at + FindS.size();
    }
    result.append(StrT.substr(copied));
    return result;
}

std::string VerifyCsvValue(std::string_view Value) {
    if (Value.find_first_of("\",\r\n") == std::string_view::npos)
        return std::string(Value);
    std::string quoted = "\"";
    quoted.reserve(Value.size() + 2);
    for (const char c : Value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

int Time2Minutes(std::string_view TimeStr) {
    const std::size_t colon = TimeStr.find(':');
    // A third part stays in the minutes and makes them too long, so "7:30:00" throws, as does
    // "24:00"; "7:5" gives 425.
    if (colon != std::string_view::npos) {
        const auto hours = timeField(TimeStr.substr(0, colon), 23);
        const auto minutes = timeField(TimeStr.substr(colon + 1), 59);
        if (hours && minutes)
            return *hours * 60 + *minutes;
    }
    throw TimeFormatError("Not a time of day (HH:MM): \"" + std::string(TimeStr) + "\"");
}

std::string Minutes2Time(int Minutes) {
    constexpr int minutesPerDay = 24 * 60;
    // The second modulo brings negative counts into the day: -30 gives 1410, "23:30", and 1500
    // gives 60, "01:00".
    const int ofDay = (Minutes % minutesPerDay + minutesPerDay) % minutesPerDay;
    const int hours = ofDay / 60;
    const int minutes = ofDay % 60;
    return {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':',
            static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10)};
}

std::string Invert(std::string_view St) {
    std::string reversed;
    reversed.reserve(St.size());
    std::size_t end = St.size();
    while (end > 0) {
        // Step back over continuation bytes to the lead byte, so that a multi-byte character
        // is copied whole and in its own order.
        std::size_t start = end - 1;
        // A string that begins with a continuation byte stops at index 0 and copies that whole run
        // as one piece.
        while (start > 0 && isUtf8Continuation(St[start]))
            --start;
        reversed.append(St.substr(start, end - start));
        end = start;
    }
    return reversed;
}

int ConvBool(bool Value) {
    return Value ? 1 : 0;
}

} // namespace darvona
