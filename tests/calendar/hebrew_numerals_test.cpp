/*
 * Checks the Hebrew numeral text from Gimatriya with and without punctuation marks, the letters
 * HChr gives for single codes, and the weekday names from DayInWeek; out of range, each gives an
 * empty string.
 */
#include "calendar/HebrewNumerals.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TEST(HebrewNumerals, Gimatriya) {
    struct Case {
        int number;
        bool withCharacters;
        const char* text;
    };
    const Case cases[] = {
        {5764, true, "ה'תשס\"ד"},
        {5764, false, "תשסד"},
        {15, true, "ט\"ו"},
        {16, true, "ט\"ז"},
        {15, false, "טו"},
        {115, true, "קט\"ו"},
        {5, true, "ה'"},
        {30, true, "ל'"},
        {11, true, "י\"א"},
        {999, true, "תתקצ\"ט"},
        {800, true, "ת\"ת"},
        {900, false, "תתק"},
        {270, true, "ר\"ע"},
        {344, true, "שמ\"ד"},
        {1000, true, "א'"},
        {5005, true, "ה'ה'"},
        {5015, true, "ה'ט\"ו"},
        {1, false, "א"},
        {2, false, "ב"},
        {3, false, "ג"},
        {4, false, "ד"},
        {5, false, "ה"},
        {6, false, "ו"},
        {7, false, "ז"},
        {0, true, ""},
        {0, false, ""},
        {-5, true, ""},
        {1000, false, ""},
    };
    // Thousands are written as one letter with an apostrophe before the rest, as in ה'ט"ו for
    // 5015. 1000 gives א' with marks but an empty string without them.
    for (const Case& c : cases) {
        EXPECT_EQ(Gimatriya(c.number, c.withCharacters), c.text)
            << c.number << (c.withCharacters ? " with marks" : " without marks");
    }
}

TEST(HebrewNumerals, HChrCoversTheWindows1255Letters) {
    EXPECT_EQ(HChr(34), "\"");
    EXPECT_EQ(HChr(39), "'");
    EXPECT_EQ(HChr(224), "א");
    EXPECT_EQ(HChr(234), "ך");
    EXPECT_EQ(HChr(237), "ם");
    EXPECT_EQ(HChr(239), "ן");
    EXPECT_EQ(HChr(243), "ף");
    EXPECT_EQ(HChr(245), "ץ");
    EXPECT_EQ(HChr(250), "ת");
    // The probes sit just outside the letters (223, 251) and beyond a byte (256, -1); each of them
    // gives an empty string.
    for (int code : {0, 65, 223, 251, 255, 256, -1}) {
        EXPECT_EQ(HChr(code), "") << code;
    }
}

TEST(HebrewNumerals, DayInWeek) {
    EXPECT_EQ(DayInWeek(1), "ראשון");
    EXPECT_EQ(DayInWeek(6), "שישי");
    EXPECT_EQ(DayInWeek(7), "שבת");
    EXPECT_EQ(DayInWeek(0), "");
    EXPECT_EQ(DayInWeek(8), "");
}

} // namespace
} // namespace darvona
