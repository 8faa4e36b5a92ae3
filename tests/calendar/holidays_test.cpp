/*
 * Checks ShemChag's text for single Hebrew dates, both in the Land of Israel and outside it. The
 * text is a name, most names followed by a comma and a number, or an empty string on an ordinary
 * day. The years are picked so that fasts moved off a Sabbath, Chanukah across a month of 30 or of
 * 29 days, and the two Adars of a leap year all appear.
 */
#include "calendar/Holidays.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

std::string feastOn(int day, int month, int HY, bool outsideIsrael) {
    // Derives the year type and the leap flag from HY, so each case gives only a date and a
    // setting.
    return ShemChag(MakeMyDate(day, month, HY), SugShana(HY), Meuberet(HY), outsideIsrael);
}

// 5764: common, complete, began on a Sabbath. 5765: leap, deficient. 5771: began on a
// Thursday, so 3 Tishrei was a Sabbath.
TEST(Holidays, NamesKindsAndNewMonthDays) {
    struct Case {
        int day, month, HY;
        bool outsideIsrael;
        const char* expected;
    };
    // In 5764 month 3 has 30 days, so 1 of month 4 is Chanukah's seventh day. In 5765 month 3 has
    // 29 days, so the same date is the sixth day and 3 of month 4 is the eighth.
    const Case cases[] = {
        {1, 1, 5764, false, "א' דראש השנה,2"},
        {2, 1, 5764, true, "ב' דראש השנה,2"},
        {3, 1, 5764, false, "צום גדליה,4"},
        {3, 1, 5771, false, ""},
        {4, 1, 5771, false, "צום גדליה (נדחה),4"},
        {4, 1, 5764, false, ""},
        {16, 1, 5764, false, "א' דחוהמ\"ס,3"},
        {16, 1, 5764, true, "ב' סוכות(יו\"ט שני),2"},
        {17, 1, 5771, false, "שבת חוהמ\"ס,3"},
        {17, 1, 5764, false, "ב' דחוהמ\"ס,3"},
        {22, 1, 5764, false, "שמיני עצרת וש\"ת,2"},
        {22, 1, 5764, true, "שמיני עצרת,2"},
        {23, 1, 5764, false, "אסרו חג סוכות,5"},
        {23, 1, 5764, true, "שמחת תורה,2"},
        {30, 1, 5764, false, "ראש חודש"},
        {1, 2, 5764, false, "ראש חודש"},
        {30, 3, 5764, false, "ו'  דחנוכה  ראש חודש,5"},
        {1, 4, 5764, false, "ז'  דחנוכה  ראש חודש,5"},
        {3, 4, 5764, false, ""},
        {1, 4, 5765, false, "ו'  דחנוכה  ראש חודש,5"},
        {3, 4, 5765, false, "ח'  דחנוכה,5"},
        {11, 6, 5764, false, "תענית אסתר(הוקדם),4"}, // 13 Adar 5764 was a Sabbath
        {13, 6, 5764, false, ""},
        {14, 6, 5764, false, "פורים,5"},
        {14, 6, 5765, false, "פורים קטן,5"},
        {13, 7, 5765, false, "תענית אסתר,4"},
        {14, 7, 5765, false, "פורים,5"},
        {1, 7, 5764, false, "ראש חודש"},
        {15, 8, 5765, true, "א' פסח,2"},
        {22, 7, 5764, false, "אסרו חג הפסח,5"},
        {22, 7, 5764, true, "ח' פסח(יו\"ט שני),2"},
        {29, 12, 5764, false, "ערב ראש השנה,5"},
        {29, 13, 5765, false, "ערב ראש השנה,5"},
        {2, 1, 5765, false, "ב' דראש השנה,2"},
        {12, 1, 5764, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(feastOn(c.day, c.month, c.HY, c.outsideIsrael), c.expected)
            << c.day << '/' << c.month << '/' << c.HY << (c.outsideIsrael ? " outside" : "");
    }
}

} // namespace
} // namespace darvona
