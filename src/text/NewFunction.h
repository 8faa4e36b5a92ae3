#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The stateless text helpers every part of the program uses to pick apart the compiled-in tables,
// quote CSV values and convert "HH:MM" times. Text is UTF-8; helpers that count or reverse work
// on characters, not bytes.
namespace darvona {

// Field StNum (from 1) of StrT split at Div. No value for StNum 0 or a blank StrT; a single
// space " " for a position past the last field.
std::optional<std::string> PosStr(std::string_view StrT, char Div, int StNum);

// Text before the first Sst (all of St when absent); no value for an empty St.
std::optional<std::string> Before(std::string_view St, char Sst);

// Text after the first Sst; no value when Sst is absent or only the last character.
std::optional<std::string> After(std::string_view St, char Sst);

// Non-overlapping occurrences of a non-empty StrN.
int StrCount(std::string_view StrT, std::string_view StrN);

// Non-overlapping replacement from the left; replaced text is not scanned again.
std::string ReplaceStr(std::string_view StrT, std::string_view FindS, std::string_view RepS);

// One CSV field by RFC 4180: enclosed in double quotes, inner quotes doubled, when it holds a
// double quote, a comma, CR or LF; otherwise unchanged.
std::string VerifyCsvValue(std::string_view Value);

// Thrown for a text that is not a time of day; the message names the text.
class TimeFormatError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Minutes since midnight of "H:M" / "HH:MM" (hours 0-23, minutes 0-59, one or two digits each).
int Time2Minutes(std::string_view TimeStr);

// "HH:MM" of a non-negative minute count, hours taken modulo 24 (1500 gives "01:00").
std::string Minutes2Time(int Minutes);

// The characters of St in reverse order (UTF-8 stays valid).
std::string Invert(std::string_view St);

// A boolean as 0 or 1.
int ConvBool(bool Value);

} // namespace darvona
