#include "calendar/HebrewDateText.h"

#include "calendar/GregorianCalendar.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TEST(HebrewDateText, DayMonthAndYearAsTheScheduleWritesThem) {
    struct Case {
        MyDate gregorian;
        const char* hebrew;
    };
    const Case cases[] = {
        {MakeMyDate(12, 9, 2026), "א' תשרי ה'תשפ\"ז"},     // a new year's day
        {MakeMyDate(24, 3, 2024), "י\"ד אדר ב' ה'תשפ\"ד"}, // Purim of a leap year
        {MakeMyDate(23, 4, 2024), "ט\"ו ניסן ה'תשפ\"ד"},   // the first day of Passover
    };
    for (const Case& c : cases)
        EXPECT_EQ(HebrewDateText(c.gregorian), c.hebrew) << FormatDateText(c.gregorian);
}

} // namespace
} // namespace darvona
