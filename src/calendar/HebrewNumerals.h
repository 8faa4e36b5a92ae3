#pragma once

#include <string>

namespace darvona {

// A number in Hebrew letters; WithCharacters adds geresh / gershayim and the thousands letter
// (5764 gives ה'תשס"ד, without marks תשסד). 0 and negative numbers give empty text.
std::string Gimatriya(int Numbers, bool WithCharacters);

// The Hebrew letter or mark a Windows-1255 code stands for, as UTF-8; empty for other codes.
std::string HChr(int code);

// Weekday name, 1 = "ראשון" ... 7 = "שבת"; empty for other numbers.
std::string DayInWeek(int weekday);

} // namespace darvona
