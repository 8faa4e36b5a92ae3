#include "reporting/ErrorMessages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace darvona {
namespace {

// In Hebrew the path stands on a line of its own, and it and every value in isolates (left to
// right for the path, by their first letter for the values), so that Latin text cannot turn the
// direction of the Hebrew line.
const std::string kPath = "\u2066";  // left-to-right isolate
const std::string kValue = "\u2068"; // first-strong isolate
const std::string kEnd = "\u2069";   // pop directional isolate

TEST(ErrorMessages, PlaceCodeAndValuesInEitherLanguage) {
    using namespace std::string_literals;
    struct Case {
        PlanError error;
        std::string hebrew;
        std::string english;
    };
    const Case cases[] = {
        {PlanError(ErrorCode::ReadOnlyTarget, {}, EACCES).at("/tmp/out.txt"),
         kPath + "/tmp/out.txt" + kEnd + "\nהקובץ מוגדר לקריאה בלבד, ולכן לא הוחלף.",
         "/tmp/out.txt: the file is read-only, so it was not replaced"},
        // The reason of a failed call is said in the language where the program knows it.
        {PlanError(ErrorCode::CreateFailed, {}, ENOENT).at("a/b.txt"),
         kPath + "a/b.txt" + kEnd + "\nלא ניתן ליצור את הקובץ: " + kValue +
             "הקובץ או התיקייה אינם קיימים" + kEnd,
         "a/b.txt: cannot create the file: No such file or directory"},
        {PlanError(ErrorCode::OptionNotNumber, {"2", "a\0b"s}).at("p.lst", 1),
         kPath + "p.lst" + kEnd + "\nשורה 1: שדה " + kValue + "2" + kEnd +
             " בשורת האפשרויות הוא \"" + kValue + "a\\0b" + kEnd + "\", ואינו מספר.",
         "p.lst: line 1: options field 2 is \"a\\0b\", not a number"},
        // An entry's field is named in the language, and a part only where a field packs several.
        {PlanError(ErrorCode::EntryPositionPast,
                   {"3", "משניות", "6", "2", "9", "8", "the 8 mishnayot of chapter 1"})
             .at("p.lst", 4),
         kPath + "p.lst" + kEnd + "\nשורה 4: רשומה 3 (" + kValue + "משניות" + kEnd +
             "): שדה 6 חלק 2 (משנת התחלה) הוא " + kValue + "9" + kEnd + ", אך יש רק " + kValue +
             "8" + kEnd + ".",
         "p.lst: line 4: entry 3 (משניות): field 6 part 2 (start mishna) is 9, past the 8 "
         "mishnayot of chapter 1"},
        {PlanError(ErrorCode::EntryNotNumber, {"1", "תלמוד בבלי", "6", "1", "XX"}),
         "רשומה 1 (" + kValue + "תלמוד בבלי" + kEnd + "): שדה 6 (דף או עמוד התחלה) הוא \"" +
             kValue + "XX" + kEnd + "\", ואינו מספר.",
         "entry 1 (תלמוד בבלי): field 6 (start folio or page side) is \"XX\", not a number"},
        {PlanError(ErrorCode::OutOfMemory), "אין די זיכרון להשלמת הפעולה.",
         "There is not enough memory to complete the operation."},
        {PlanError("an English-only text"), "an English-only text", "an English-only text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorMessage(c.error, false), c.hebrew);
        EXPECT_EQ(ErrorMessage(c.error, true), c.english);
    }
}

TEST(ErrorMessages, ANoteIsSaidAsAnErrorIsWithNoteAfterThePlace) {
    Note note(ErrorCode::EntryValueUnknown, {"2", "תורה", "11", "0", "4", "1"});
    note.at("p.lst", 3).at("other.lst", 9);
    EXPECT_EQ(NoteMessage(note, true), "p.lst: line 3: note: entry 2 (תורה): field 11 (unit) is "
                                       "4, which this version does not know; it is read as 1");
    EXPECT_EQ(NoteMessage(note, false),
              "\u2066p.lst\u2069\nשורה 3: הערה: רשומה 2 (\u2068תורה\u2069): שדה 11 (יחידה) הוא "
              "\u20684\u2069, ערך שגרסה זו אינה מכירה; הוא נקרא כ-\u20681\u2069.");
    EXPECT_EQ(NoteMessage(Note(ErrorCode::WrittenInPlace), true).rfind("note: the folder", 0), 0u);
}

TEST(ErrorMessages, AFileNamedLaterKeepsTheFirstPlace) {
    PlanError error(ErrorCode::EmptyLine);
    error.at("plan.lst", 3).at("other.lst", 9);
    EXPECT_EQ(ErrorMessage(error, true),
              "plan.lst: line 3: the line is empty; an entry needs 15 fields");
}

TEST(ErrorMessages, EveryCodeHasItsOwnTextInBothLanguages) {
    const std::vector<std::string> values = {"1", "תורה", "5", "0", "1", "2", "3"};
    for (int k = static_cast<int>(ErrorCode::OutOfMemory);
         k <= static_cast<int>(ErrorCode::CsvNotCoded); ++k) {
        const PlanError error(static_cast<ErrorCode>(k), values, EIO);
        const std::string hebrew = ErrorMessage(error, false);
        const std::string english = ErrorMessage(error, true);
        EXPECT_GT(english.size(), 10u) << k;
        EXPECT_NE(hebrew, english) << k;
        EXPECT_EQ(english.find('{'), std::string::npos) << english;
        EXPECT_EQ(hebrew.find('{'), std::string::npos) << hebrew;
    }
}

} // namespace
} // namespace darvona
