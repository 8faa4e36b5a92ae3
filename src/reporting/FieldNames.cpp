/*
 * Turns the index of a stored study entry's field into its name in English or Hebrew, for messages
 * that point at a field. Fields shared by every book are named in FieldName's switch. Indices 5 to
 * 14 mean something different per book, so they are read from that book's table, which
 * BookFieldNames picks. FieldPartName names the numbers packed into the Mishnayot start-point
 * field, and an unknown field or part yields an empty view.
 */
#include "reporting/FieldNames.h"

#include "format/EntryFields.h"

#include <array>

namespace darvona::fields {

namespace {

constexpr int kFirstBookField = 5;
constexpr int kLastBookField = 14;
using Names = std::array<std::string_view, kLastBookField - kFirstBookField + 1>;

// The names of fields 5-14, by book, in English and in Hebrew.
struct BookNames {
    Names english;
    Names hebrew;
};

// Bavli lists six names, so fields 11 to 14 are unused for it: field 11 maps to index 6, an empty
// view.
constexpr BookNames kBavliNames = {
    {"start tractate", "start folio or page side", "amount per day", "limit tractate", "option",
     "unit"},
    {"מסכת התחלה", "דף או עמוד התחלה", "כמות ליום", "מסכת סיום", "אפשרות", "יחידה"}};
constexpr BookNames kMishnayotNames = {
    {"start tractate", "start point and limit", "amount per day", "unit", "option"},
    {"מסכת התחלה", "נקודת התחלה וסיום", "כמות ליום", "יחידה", "אפשרות"}};
constexpr BookNames kMishnaBeruraNames = {
    {"volume", "start siman", "start seif", "start page", "topic", "pages per day", "mode",
     "seifim per day", "topic names", "book-part names"},
    {"כרך", "סימן התחלה", "סעיף התחלה", "עמוד התחלה", "נושא", "עמודים ליום", "אופן", "סעיפים ליום",
     "שמות הנושאים", "שמות חלקי הספר"}};
constexpr BookNames kBibleNames = {
    {"book", "start chapter", "start verse", "amount per day", "option", "weekly portion", "unit"},
    {"ספר", "פרק התחלה", "פסוק התחלה", "כמות ליום", "אפשרות", "פרשת השבוע", "יחידה"}};
constexpr BookNames kKitzurNames = {{"start siman", "start seif", "seifim per day"},
                                    {"סימן התחלה", "סעיף התחלה", "סעיפים ליום"}};
constexpr BookNames kChinuchNames = {
    {"start portion", "start mitzva", "mitzvot per day", "portion names", "option"},
    {"פרשת התחלה", "מצוות התחלה", "מצוות ליום", "שמות הפרשות", "אפשרות"}};

// Torah, Neviim and Ketuvim share one table, while Chinuch and any enumerator not named here fall
// through to the Chinuch table.
const BookNames& BookFieldNames(Book book) {
    switch (book) {
    case Book::Bavli:
        return kBavliNames;
    case Book::Mishnayot:
        return kMishnayotNames;
    case Book::MishnaBerura:
        return kMishnaBeruraNames;
    case Book::Torah:
    case Book::Neviim:
    case Book::Ketuvim:
        return kBibleNames;
    case Book::Kitzur:
        return kKitzurNames;
    case Book::Chinuch:
        break;
    }
    return kChinuchNames;
}

} // namespace

std::string_view FieldName(Book book, int field, bool english) {
    const auto name = [english](std::string_view inEnglish, std::string_view inHebrew) {
        return english ? inEnglish : inHebrew;
    };
    // Shared fields are tried first, so these names hold for every book whatever its table says.
    switch (field) {
    case kStartDate:
        return name("start date", "תאריך התחלה");
    case kStartTime:
        return name("start time", "שעת התחלה");
    case kDuration:
        return name("duration", "משך");
    case kBook:
        return name("book", "ספר");
    case kWeekdays:
        return name("weekdays", "ימי הלימוד");
    case kNoStudyDays:
        return name("days without study", "ימים ללא לימוד");
    case kReviewDays:
        return name("review days", "ימי חזרה");
    case kIdentity:
        return name("identity", "מזהה");
    case kLearnedThrough:
        return name("learned through", "נלמד עד");
    case kStopAfter:
        return name("stop after", "עצירה אחרי");
    case kFollows:
        return name("follows", "מתחילה אחרי");
    default:
        break;
    }
    // This check comes before indexing because field minus 5 must land inside the ten slots.
    if (field < kFirstBookField || field > kLastBookField)
        return {};
    const BookNames& names = BookFieldNames(book);
    // For example, Bavli field 7 gives index 2, which is "amount per day", or "כמות ליום" in
    // Hebrew.
    return (english ? names.english
                    : names.hebrew)[static_cast<std::size_t>(field - kFirstBookField)];
}

std::string_view FieldPartName(Book book, int field, int part, bool english) {
    // Only the Mishnayot start-point field packs several numbers, so every other field has no part
    // names.
    if (book != Book::Mishnayot || field != mishnayot::kPoint)
        return {};
    switch (part) {
    case mishnayot::kChapterPart:
        return english ? "start chapter" : "פרק התחלה";
    case mishnayot::kMishnaPart:
        return english ? "start mishna" : "משנת התחלה";
    case mishnayot::kLimitPart:
        return english ? "limit tractate" : "מסכת סיום";
    default:
        return {};
    }
}

} // namespace darvona::fields
