/*
 * Checks MessageText, which returns a catalogue message chosen by a stem and a number, in Hebrew
 * for false and English for true. Extra free texts passed after the language either fill a known
 * message or, for a key not in the catalogue, are joined as the result.
 */
#include "window/MessageCatalogue.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TEST(MessageCatalogue, TextsByKeyAndLanguage) {
    struct Case {
        std::string_view stem;
        int number;
        std::string_view hebrew;
        std::string_view english;
    };
    const Case cases[] = {
        // the two "cancelled" messages differ only in English
        {"CmdOpen_Click_Str", 1, "הפעולה בוטלה", "The operation was cancelled."},
        {"CmdSave_Click_Str", 1, "הפעולה בוטלה", "Saving was cancelled."},
        {"CmdEndDate_Click_Str", 3, "תאריך הסיום צריך להיות גדול מתאריך ההתחלה.",
         "The finish date must not be before the start date."},
        {"CmdEndDate_Click_Str", 4,
         "שים לב!\r\nתקופת הלימוד גדולה מכמות הלימוד.\r\n\r\nהאם להמשיך?",
         "Note:\r\nThe period has more study days than there are units to learn.\r\n\r\nContinue?"},
        {"CmdEndDate_Click_Str", 5, "תוצאה שגויה:\r\nיחידות הלימוד גדולות מ-99.",
         "Wrong result:\r\nThe amount per day would be more than 99."},
        // three blanks between the halves of the last line, in both languages; the Latin
        // fragments of the Hebrew text in isolates
        {"TxtTime_LostFocus_Str", 1,
         "הוגדר ערך שגוי.\r\nיש להגדיר שעה בפורמט \u2068HH:MM\u2069\r\n\u2068HH\u2069-שעות   "
         "\u2068MM\u2069-דקות",
         "Wrong value.\r\nThe value must be a time, HH:MM.\r\nHH-hours   MM-minutes"},
        {"TxtDuring_LostFocus_Str", 1,
         "הוגדר ערך שגוי.\r\nיש להגדיר שעה בפורמט \u2068HH:MM\u2069\r\n\u2068HH\u2069-שעות   "
         "\u2068MM\u2069-דקות",
         "Wrong value.\r\nThe value must be a time, HH:MM.\r\nHH-hours   MM-minutes"},
        {"TxtEndDateDays_LostFocus_Str", 1, "הערך שהוקש שגוי.\r\nיש להקיש מספרים בלבד.",
         "Wrong value.\r\nThe value must be a number."},
    };
    for (const Case& c : cases) {
        // The Hebrew text is expected when the flag is false, and the English one when it is true.
        EXPECT_EQ(MessageText(c.stem, c.number, false), c.hebrew) << c.stem << c.number;
        EXPECT_EQ(MessageText(c.stem, c.number, true), c.english) << c.stem << c.number;
    }
}

TEST(MessageCatalogue, OverwriteQuestionNamesTheFileFirst) {
    const std::string_view path = "C:\\לוח\\תורה.txt";
    // The path comes first, followed by an empty line, before the question itself.
    EXPECT_EQ(MessageText("CmdDo_Click_Str", 5, false, path),
              std::string(path) + "\r\n\r\nהקובץ קיים.\r\nהאם ברצונך להחליפו?");
    // This message uses only the first free text; a second one is ignored.
    EXPECT_EQ(MessageText("CmdDo_Click_Str", 5, true, path, "ignored"),
              std::string(path) + "\r\n\r\nThe file already exists.\r\nDo you want to replace it?");
}

TEST(MessageCatalogue, UnknownKeyShowsTheFreeTexts) {
    // For an unknown key the free texts are joined as given, with nothing added between them.
    EXPECT_EQ(MessageText("", 0, false, "הלוח נשמר", "\r\nפתוח?"), "הלוח נשמר\r\nפתוח?");
    // An unknown key with no free texts yields an empty string.
    EXPECT_EQ(MessageText("", 0, true), "");
    // Number 6 under this stem is not in the catalogue, so the free texts are joined.
    EXPECT_EQ(MessageText("CmdDo_Click_Str", 6, true, "a", "b"), "ab");
    // A message that takes no free text ignores any that are passed.
    EXPECT_EQ(MessageText("CmdDo_Click_Str", 1, true, "a", "b"),
              "The schedule has been saved in the file:");
    EXPECT_EQ(MessageText("cmddo_click_str", 1, true, "a"), "a"); // keys are case-sensitive
}

} // namespace
} // namespace darvona
