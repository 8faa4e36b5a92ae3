/*
 * Turns a PlanError or a Note into a message for the user, in Hebrew or English. ErrorMessage
 * first writes the file and line, then, for entry-field codes, which entry and field are
 * concerned. It then fills the code's template from the table with the error's values and the text
 * of its errno. NoteMessage builds a message in the same way and marks it as a note. Hebrew output
 * wraps values and paths in directional isolates so that Latin text does not reorder the line;
 * English output leaves them plain.
 */
#include "reporting/ErrorMessages.h"

#include "plan/Books.h"
#include "reporting/FieldNames.h"
#include "text/Isolates.h"
#include "text/NumberText.h"
#include "text/PrintableText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

// Fails the build unless narrow string literals are stored as UTF-8. The first UTF-8 byte of
// U+05D0 is 0xD7, so this check ensures the Hebrew templates below reach the output as UTF-8.
static_assert(static_cast<unsigned char>("\u05D0"[0]) == 0xD7, "Hebrew literals must be UTF-8");

namespace darvona {
namespace {

// {n} stands for value n of the error, {reason} for the text of its errno. Latin words of the
// Hebrew texts stand in first-strong isolates (U+2068 … U+2069), as the values put in them do.
struct ErrorText {
    // The key that Template searches for; the first row with a matching code is used.
    ErrorCode code;
    std::string_view hebrew;
    std::string_view english;
};

// The table is as long as its texts, so none is left empty.
constexpr auto kErrorTexts = std::to_array<ErrorText>({
    {ErrorCode::Text, "{1}", "{1}"},
    {ErrorCode::OutOfMemory, "אין די זיכרון להשלמת הפעולה.",
     "There is not enough memory to complete the operation."},
    {ErrorCode::OpenFailed, "לא ניתן לפתוח את הקובץ: {reason}", "cannot open the file: {reason}"},
    {ErrorCode::OpenedFolder, "לא ניתן לפתוח את הקובץ: זוהי תיקייה",
     "cannot open the file: it is a folder"},
    {ErrorCode::ReadFailed, "לא ניתן לקרוא את הקובץ: {reason}", "cannot read the file: {reason}"},
    {ErrorCode::FileTooLarge,
     "הקובץ גדול מ-{1} מגה-בייט, הרבה יותר מכל קובץ הגדרות (100,000 רשומות תופסות כ-10 מגה-בייט).",
     "the file is larger than {1} MiB, far more than any definitions file (100,000 entries take "
     "about 10 MB)"},
    {ErrorCode::CreateFailed, "לא ניתן ליצור את הקובץ: {reason}",
     "cannot create the file: {reason}"},
    {ErrorCode::WriteFailed, "לא ניתן לכתוב את הקובץ: {reason}", "cannot write the file: {reason}"},
    {ErrorCode::ReadOnlyTarget, "הקובץ מוגדר לקריאה בלבד, ולכן לא הוחלף.",
     "the file is read-only, so it was not replaced"},
    {ErrorCode::FolderTarget, "זהו שם של תיקייה ולא של קובץ.", "this names a folder, not a file"},
    {ErrorCode::TargetIsInput, "זהו קובץ ההגדרות שממנו נוצר הלוח ({1}); יש לבחור שם אחר ללוח.",
     "this is the definitions file being read ({1}); choose another name for the schedule"},
    {ErrorCode::EmptyDefinitions, "הקובץ ריק; חסרה בו שורת האפשרויות.",
     "the file is empty; it needs an options line"},
    {ErrorCode::ByteOrderMark,
     "הקובץ מתחיל בסימן סדר בתים (\u2068BOM\u2069) של {1}: הוא נשמר כטקסט יוניקוד, אך קובץ "
     "הגדרות נשמר בקידוד \u2068Windows-1255\u2069.",
     "the file starts with a {1} byte-order mark: it was saved as Unicode text, but a "
     "definitions file is Windows-1255 text"},
    {ErrorCode::Utf8Line,
     "השורה כתובה בקידוד \u2068UTF-8\u2069, אך קובץ הגדרות נשמר בקידוד "
     "\u2068Windows-1255\u2069 (האם נשמר בעורך טקסט?)",
     "the line is UTF-8 text, but a definitions file is Windows-1255 text (was it saved by a "
     "text editor?)"},
    {ErrorCode::NotCodePage,
     "הבית \u20680x{1}\u2069 בעמודה {2} אינו טקסט בקידוד \u2068Windows-1255\u2069.",
     "not Windows-1255 text: byte 0x{1} at column {2}"},
    {ErrorCode::OptionsFieldCount, "בשורת האפשרויות {1} שדות; נדרשים 9.",
     "the options line has {1} fields; it needs 9"},
    {ErrorCode::OptionNotNumber, "שדה {1} בשורת האפשרויות הוא \"{2}\", ואינו מספר.",
     "options field {1} is \"{2}\", not a number"},
    {ErrorCode::SeparatorTooLong, "המפריד הוא \"{1}\"; עליו להיות תו אחד או ריק.",
     "the separator is \"{1}\"; it must be one character or empty"},
    {ErrorCode::SeparatorControl,
     "שדה 9 בשורת האפשרויות, המפריד, הוא תו הבקרה {1}; עליו להיות תו גלוי, טאב, או ריק.",
     "options field 9, the separator, is the control character {1}; it must be a visible "
     "character, a tab, or empty"},
    {ErrorCode::ReminderNotMinutes,
     "התזכורת בשורת האפשרויות היא \"{1}\"; עליה להיות מספר דקות מ-0 עד {2}, או ריקה.",
     "options field 10, the reminder, is \"{1}\"; it must be 0 to {2} minutes, or empty"},
    {ErrorCode::EmptyLine, "השורה ריקה; רשומת לימוד צריכה 15 שדות.",
     "the line is empty; an entry needs 15 fields"},
    {ErrorCode::EntryFieldCount, "ברשומה {1} שדות; נדרשים 15 (או 14 ללא ימי הלימוד).",
     "the entry has {1} fields; it needs 15 (or 14 without the weekdays)"},
    {ErrorCode::UnknownBook, "רשומה {1}: הספר \"{2}\" אינו אחד משמונת הספרים.",
     "entry {1}: the book \"{2}\" is none of the eight books"},
    {ErrorCode::UnknownBookUtf8,
     "רשומה {1}: הספר \"{2}\" אינו אחד משמונת הספרים. בקידוד \u2068UTF-8\u2069 נקרא \"{3}\": "
     "כנראה הקובץ נשמר בקידוד \u2068UTF-8\u2069 במקום \u2068Windows-1255\u2069.",
     "entry {1}: the book \"{2}\" is none of the eight books; read as UTF-8 it is \"{3}\", so "
     "the file was probably saved in UTF-8 rather than Windows-1255"},
    {ErrorCode::SeparatorNotStored,
     "לא ניתן לשמור את המפריד \"{1}\": התו \"|\" ומעבר שורה אינם נשמרים.",
     "the separator \"{1}\" cannot be saved: \"|\" or a line break cannot be stored"},
    {ErrorCode::SeparatorNotCoded,
     "לא ניתן לשמור את המפריד בקידוד \u2068Windows-1255\u2069: התו \"{1}\" ({2}) אינו קיים "
     "בו.",
     "the separator cannot be written in Windows-1255: it has no character \"{1}\" ({2})"},
    {ErrorCode::EntryFieldEmpty, "ריק.", "is empty"},
    {ErrorCode::EntryFieldMissing, "חסר.", "is missing"},
    {ErrorCode::EntryNotNumber, "הוא \"{1}\", ואינו מספר.", "is \"{1}\", not a number"},
    {ErrorCode::EntryNumberTooLarge, "הוא {1}, יותר מ-{2}.", "is {1}, more than {2}"},
    {ErrorCode::EntryPositionBelowOne, "הוא {1}; המיקומים נספרים מ-1.",
     "is {1}; positions count from 1"},
    {ErrorCode::EntryPositionPast, "הוא {1}, אך יש רק {2}.", "is {1}, past {3}"},
    {ErrorCode::EntryAmountBelowOne, "הוא {1}; הכמות צריכה להיות 1 לפחות.",
     "is {1}; it must be at least 1"},
    {ErrorCode::EntryNotDate, "הוא \"{1}\", ואינו תאריך (יום/חודש/שנה).",
     "is \"{1}\", not a date (day/month/year)"},
    {ErrorCode::EntryNotTime, "הוא \"{1}\", ואינו שעה (\u2068HH:MM\u2069).",
     "is \"{1}\", not a time (HH:MM)"},
    {ErrorCode::EntryNotWeekdays,
     "הוא \"{1}\", ואינו רשימת ימי לימוד (שבעה תווים: במקום ה-k הספרה k או 0, ולפחות יום אחד).",
     "is \"{1}\", not a weekday mask (seven characters, the digit k or 0 at place k, at least one "
     "day)"},
    {ErrorCode::EntryNotNoStudyDays,
     "הוא \"{1}\", ואינו שלושה תווים 0 או 1 (ימים טובים, חול המועד, תשעה באב).",
     "is \"{1}\", not three characters 0 or 1 (festival days, intermediate days, 9 Av)"},
    {ErrorCode::EntryNotReviewDays,
     "הוא \"{1}\", ואינו רשימת ימי חזרה (ריק, או שבעה תווים: במקום ה-k הספרה k או 0).",
     "is \"{1}\", not a mask of review days (empty, or seven characters, the digit k or 0 at "
     "place k)"},
    {ErrorCode::EntryReviewOnStudyDay, "הוא \"{1}\": יום חזרה אינו יכול להיות יום לימוד של הרשומה.",
     "is \"{1}\", which names a study day of the entry as a review day"},
    {ErrorCode::EntryFieldExtraParts, "הוא \"{1}\": הוא מכיל {2} מספרים מופרדים בפסיק, לא יותר.",
     "is \"{1}\": it holds {2} numbers joined by \",\", no more"},
    {ErrorCode::EntryNotIdentity, "הוא \"{1}\", ואינו מזהה רשומה (16 ספרות הקסדצימליות קטנות).",
     "is \"{1}\", not an entry identity (16 lowercase hex digits)"},
    {ErrorCode::FollowsMissing, "רשומה {1} מתחילה אחרי סיום הרשומה {2}, שאינה בתוכנית.",
     "entry {1} starts after entry {2}, which the plan does not have"},
    {ErrorCode::FollowsCycle,
     "רשומה {1} מתחילה אחרי סיום רשומה {2}, ששרשרת הקישורים שלה חוזרת לרשומה {1}.",
     "entry {1} starts after entry {2}, whose chain of links leads back to entry {1}"},
    {ErrorCode::EntryNotInPlan, "אין רשומה {1}: בתוכנית {2} רשומות.",
     "there is no entry {1}: the plan has {2} entries"},
    {ErrorCode::EntryStudiesNothing, "רשומה {1} אינה לומדת דבר.", "entry {1} studies nothing"},
    {ErrorCode::MarkBeforeStart, "רשומה {1}: התאריך {2} קודם לתחילתה ב-{3}.",
     "entry {1}: {2} is before its start on {3}"},
    {ErrorCode::ReplanBeforeStart, "רשומה {1}: אי אפשר לתכנן מחדש מ-{2}, לפני תחילתה ב-{3}.",
     "entry {1}: cannot be re-planned from {2}, before its start on {3}"},
    {ErrorCode::ReplanEndBeforeFrom, "רשומה {1}: תאריך הסיום {2} קודם לתאריך ההתחלה {3}.",
     "entry {1}: the end date {2} is before the start date {3}"},
    {ErrorCode::ReplanTooLarge, "רשומה {1}: סיום עד {2} דורש יותר מ-{3} יחידות ליום.",
     "entry {1}: finishing by {2} takes more than {3} units a day"},
    {ErrorCode::EntryAllLearned, "רשומה {1} נלמדה כולה (עד {2}); אין מה לתכנן מחדש.",
     "entry {1} is learned whole (through {2}); there is nothing left to re-plan"},
    {ErrorCode::ReplanNoContinuation,
     "רשומה {1} אינה יכולה להתחיל באמצע (פרשה שלמה או מחזור יומי); יש לערוך אותה ידנית.",
     "entry {1} cannot start in the middle (a whole portion or the daily cycle); edit it by hand"},
    {ErrorCode::EntryMishnaMoved,
     "הוא \"{1}\", משנה שאינה במהדורות המקובלות; הלימוד מתחיל במשנה שאחריה, \"{2}\".",
     "is \"{1}\", a mishna the common editions do not have; the study starts at the one after "
     "it, \"{2}\""},
    {ErrorCode::EntryValueUnknown, "הוא {1}, ערך שגרסה זו אינה מכירה; הוא נקרא כ-{2}.",
     "is {1}, which this version does not know; it is read as {2}"},
    {ErrorCode::EntryCutShort,
     "רשומה {1} ({2}) נקטעה: הלוח מסתיים ב-{3}, וימי הלימוד שאחריו אינם בו.",
     "entry {1} ({2}) is cut short: a schedule ends on {3}, and the entry's later study days "
     "are left out"},
    {ErrorCode::WrittenInPlace,
     "התיקייה אינה מאפשרת ליצור בה קובץ חדש, ולכן הלוח נכתב לתוך הקובץ הקיים במקום להחליפו "
     "בשלמותו.",
     "the folder does not allow a new file, so the schedule was written into the existing file "
     "in place, not replaced as a whole"},
    {ErrorCode::SourceDateEpochInvalid,
     "משתנה הסביבה \u2068SOURCE_DATE_EPOCH\u2069 הוא \"{1}\"; עליו להיות מספר שלם של שניות מאז "
     "1970, מ-0 "
     "עד {2} (סוף שנת 9999).",
     "SOURCE_DATE_EPOCH is \"{1}\"; it must be a whole number of seconds since 1970, from 0 to "
     "{2} (the end of 9999)"},
    {ErrorCode::CsvNotCoded,
     "קובץ היצוא נכתב בקידוד \u2068Windows-1255\u2069, שאין בו את התו \"{2}\" ({3}) שבשורה "
     "\"{1}\".",
     "the calendar-import file is written in Windows-1255, which has no character \"{2}\" ({3}) "
     "for the line \"{1}\""},
});

// The longest value shown whole; longer ones are cut with "…". Paths get more room.
constexpr std::size_t kShownValueLength = 60;
constexpr std::size_t kShownPathLength = 400;

// One errno value paired with its Hebrew wording.
struct SystemErrorName {
    int error;
    std::string_view hebrew;
};

// The Hebrew texts of the failures a user meets while saving or opening; others are given in
// the system's own words.
constexpr std::array<SystemErrorName, 14> kHebrewSystemErrors = {{
    {EACCES, "הגישה נדחתה"},
    {EPERM, "הפעולה אינה מותרת"},
    {ENOENT, "הקובץ או התיקייה אינם קיימים"},
    {ENOTDIR, "חלק מהנתיב אינו תיקייה"},
    {EISDIR, "זוהי תיקייה"},
    {ENOSPC, "אין די מקום פנוי בדיסק"},
    {EDQUOT, "מכסת הדיסק מוצתה"},
    {EROFS, "מערכת הקבצים מוגדרת לקריאה בלבד"},
    {EIO, "שגיאת קלט/פלט"},
    {ENAMETOOLONG, "שם הקובץ ארוך מדי"},
    {ELOOP, "יותר מדי קישורים סמליים בנתיב"},
    {EMFILE, "פתוחים יותר מדי קבצים"},
    {ENFILE, "פתוחים יותר מדי קבצים"},
    {EFBIG, "הקובץ גדול מדי"},
}};

// A linear search of the table. A code without a row falls back to "{1}", so the message is just
// the error's first value.
std::string_view Template(ErrorCode code, bool english) {
    const auto found = std::find_if(kErrorTexts.begin(), kErrorTexts.end(),
                                    [code](const ErrorText& text) { return text.code == code; });
    if (found == kErrorTexts.end())
        return "{1}";
    return english ? found->english : found->hebrew;
}

// Replaces {1}…{9} and {reason} in the template; {n} is value n + skipped.
std::string Fill(std::string_view text, const PlanError& error, bool english, std::size_t skipped) {
    // {reason} is tested at each position before any digit placeholder, and is replaced by the
    // errno text, isolated in Hebrew.
    constexpr std::string_view kReason = "{reason}";
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, kReason.size(), kReason) == 0) {
            const std::string reason = SystemErrorText(error.systemError(), english);
            out += english ? reason : Isolated(reason);
            at += kReason.size();
            continue;
        }
        // Only a brace, one digit from 1 to 9 and a closing brace count as a placeholder. "{0}",
        // "{10}" or a "{1" at the very end are copied unchanged. The test at + 2 < size keeps the
        // closing brace inside the text.
        const bool placeholder = text[at] == '{' && at + 2 < text.size() && text[at + 1] >= '1' &&
                                 text[at + 1] <= '9' && text[at + 2] == '}';
        if (!placeholder) {
            out += text[at++];
            continue;
        }
        // The digit counts from 1, offset by the values already used for the place. For example,
        // "{1}" with skipped = 4 reads values[4].
        const auto index = static_cast<std::size_t>(text[at + 1] - '1') + skipped;
        // A placeholder with no matching value is dropped and leaves nothing in its place.
        if (index < error.values().size()) {
            // A Text error is its own message, so it is shown whole and never isolated. Any other
            // value is cut to kShownValueLength.
            const std::size_t room =
                error.code() == ErrorCode::Text ? error.values()[index].size() : kShownValueLength;
            const std::string value = PrintableText(error.values()[index], room);
            out += english || error.code() == ErrorCode::Text ? value : Isolated(value);
        }
        // Passes the three characters of the placeholder, whether or not a value was written.
        at += 3;
    }
    return out;
}

// The values in front of every entry-field error: entry, book, field and part.
constexpr std::size_t kEntryPlaceValues = 4;

// Any code whose value lies between these two codes counts as an entry-field code. A new
// entry-field code therefore has to fall in that range, or its entry and field will not be named.
bool IsEntryFieldCode(ErrorCode code) {
    return code >= ErrorCode::EntryFieldEmpty && code <= ErrorCode::EntryValueUnknown;
}

// "entry 3 (משניות): field 6 part 2 (start mishna) ", the field named in the language.
std::string EntryPlace(const std::vector<std::string>& values, bool english) {
    // Needs at least kEntryPlaceValues values, which ErrorMessage checks before calling.
    const std::string& row = values[0];
    const std::string& bookName = values[1];
    // A field or part that is not a number reads as 0. Part 0 is never shown, and the field's
    // number is still printed as it was given.
    const int field = ParseNumber(values[2]).value_or(0);
    const int part = ParseNumber(values[3]).value_or(0);
    std::string place = (english ? "entry " : "רשומה ") + row + " (" +
                        (english ? bookName : Isolated(bookName)) +
                        "): " + (english ? "field " : "שדה ") + values[2];
    const std::optional<Book> book = BookFromName(bookName);
    // For a book name that is not known, only the entry and the field number are given, because
    // field names depend on the book.
    if (!book)
        return place + " ";
    const std::string_view partName = fields::FieldPartName(*book, field, part, english);
    // The part is shown only when it is above 0 and has a name. The name in parentheses is then
    // the part's; otherwise it is the field's.
    const bool showPart = part > 0 && !partName.empty();
    if (showPart)
        place += (english ? " part " : " חלק ") + values[3];
    const std::string_view name = showPart ? partName : fields::FieldName(*book, field, english);
    if (!name.empty())
        place += " (" + std::string(name) + ")";
    // The trailing space separates the place from the template's text, which starts right after
    // it.
    return place + " ";
}

// The file and the line a message concerns, less when either is not named. In English before the
// text, as compilers say it ("plan.lst: line 3: "); in Hebrew the file on a line of its own above
// it, in an isolate, so that the Latin path does not turn the direction of the Hebrew line.
std::string Place(const std::string& file, int line, bool english) {
    std::string place;
    if (!file.empty()) {
        const std::string path = PrintableText(file, kShownPathLength);
        place = english ? path + ": " : IsolatedPath(path) + "\n";
    }
    // A line of 0 or below is left out, so a message about a whole file names only the file.
    if (line > 0)
        place += (english ? "line " : "שורה ") + std::to_string(line) + ": ";
    return place;
}

} // namespace

// Hebrew looks up the table first. English, and any errno not in the table, use std::strerror, so
// ENOMEM reads the same in both languages.
std::string SystemErrorText(int error, bool english) {
    if (!english) {
        const auto found =
            std::find_if(kHebrewSystemErrors.begin(), kHebrewSystemErrors.end(),
                         [error](const SystemErrorName& name) { return name.error == error; });
        if (found != kHebrewSystemErrors.end())
            return std::string(found->hebrew);
    }
    return std::strerror(error);
}

std::string ErrorMessage(const PlanError& error, bool english) {
    std::string message = Place(error.file(), error.line(), english);
    std::size_t skipped = 0;
    // The entry's place is added only for entry-field codes that carry all four place values.
    // Otherwise skipped stays 0, and "{1}" reads values[0].
    if (IsEntryFieldCode(error.code()) && error.values().size() >= kEntryPlaceValues) {
        message += EntryPlace(error.values(), english);
        skipped = kEntryPlaceValues;
    }
    return message + Fill(Template(error.code(), english), error, english, skipped);
}

// The note's code and values form the message. The note's file and line, then the word for "note",
// come in front of it.
std::string NoteMessage(const Note& note, bool english) {
    const PlanError said(note.code, note.values);
    return Place(note.file, note.line, english) + (english ? "note: " : "הערה: ") +
           ErrorMessage(said, english);
}

} // namespace darvona
