#pragma once

#include "calendar/MyDate.h"

#include <string>

// The fixed Hebrew calendar. Months count from Tishrei = 1; in a leap year Adar I is 6 and
// Adar II is 7. Year types: 3 deficient, 4 regular, 5 complete; a YearType argument of 0 means
// "not known yet": the first operation that needs it computes SugShana and stores it there.
namespace darvona {

bool Meuberet(int HY);
int YomRosh(int HY); // weekday 1-7 of 1 Tishrei
int SugShana(int HY);
int MyH(int HY, int Month, int& YearType);
int MyH(int HY, int Month);
int YomH(int Month, int HY);
int Pesach(int HY);
MyDate YomL(int HY); // Gregorian date of 1 Tishrei
int DayInYearH(int Day, int Month, int HY, int& YearType);
int DayInYearH(int Day, int Month, int HY);
MyDate DateFromDayInYearH(int D, int HY, int& YearType);
MyDate DateFromDayInYearH(int D, int HY);
MyDate DateLToH(int Day, int Month, int GY);
MyDate DateHToL(int Day, int Month, int HY);
std::string ChodeshH(int HY, int Month);
std::string ChodeshL(int Month);

} // namespace darvona
