#include "reporting/ErrorMessages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace darvona {
namespace {

TEST(ErrorMessages, PlaceCodeAndValuesInEitherLanguage) {
    using namespace std::string_literals;
    struct Case {
        PlanError error;
        std::string hebrew;
        std::string english;
    };
    const Case cases[] = {
        {PlanError(ErrorCode::ReadOnlyTarget, {}, EACCES).at("/tmp/out.txt"),
         "/tmp/out.txt: הקובץ מוגדר לקריאה בלבד, ולכן לא הוחלף.",
         "/tmp/out.txt: the file is read-only, so it was not replaced"},
        // The reason of a failed call is said in the language where the program knows it.
        {PlanError(ErrorCode::CreateFailed, {}, ENOENT).at("a/b.txt"),
         "a/b.txt: לא ניתן ליצור את הקובץ: הקובץ או התיקייה אינם קיימים",
         "a/b.txt: cannot create the file: No such file or directory"},
        {PlanError(ErrorCode::OptionNotNumber, {"2", "a\0b"s}).at("p.lst", 1),
         "p.lst: שורה 1: שדה 2 בשורת האפשרויות הוא \"a\\0b\", ואינו מספר.",
         "p.lst: line 1: options field 2 is \"a\\0b\", not a number"},
        // An entry's field is named in the language, and a part only where a field packs several.
        {PlanError(ErrorCode::EntryPositionPast,
                   {"3", "משניות", "6", "2", "9", "8", "the 8 mishnayot of chapter 1"})
             .at("p.lst", 4),
         "p.lst: שורה 4: רשומה 3 (משניות): שדה 6 חלק 2 (משנת התחלה) הוא 9, אך יש רק 8.",
         "p.lst: line 4: entry 3 (משניות): field 6 part 2 (start mishna) is 9, past the 8 "
         "mishnayot of chapter 1"},
        {PlanError(ErrorCode::EntryNotNumber, {"1", "תלמוד בבלי", "6", "1", "XX"}),
         "רשומה 1 (תלמוד בבלי): שדה 6 (דף או עמוד התחלה) הוא \"XX\", ואינו מספר.",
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
    EXPECT_EQ(NoteMessage(note, false), "p.lst: שורה 3: הערה: רשומה 2 (תורה): שדה 11 (יחידה) הוא "
                                        "4, ערך שגרסה זו אינה מכירה; הוא נקרא כ-1.");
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
