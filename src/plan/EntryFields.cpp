/*
 * Gives the names that entry error messages use for a field and for a part of a field. The fields
 * that every book shares are named in FieldName's switch before any book table is consulted;
 * fields 5 to 14 are looked up in a per-book table indexed from field 5. Only the Mishnayot point
 * field has part names.
 */
#include "plan/EntryFields.h"

#include <array>

namespace darvona::fields {

namespace {

constexpr int kFirstBookField = 5;
constexpr int kLastBookField = 14;
using Names = std::array<std::string_view, kLastBookField - kFirstBookField + 1>;

// Tables with fewer than ten names are filled with empty names, so a field past a book's last
// named one gives an empty name, which ThrowEntryError leaves out.
constexpr Names kBavliNames = {"start tractate", "start folio or page side",
                               "amount per day", "limit tractate",
                               "option",         "unit"};
constexpr Names kMishnayotNames = {"start tractate", "start point and limit", "amount per day",
                                   "unit", "option"};
constexpr Names kMishnaBeruraNames = {
    "volume",        "start siman", "start seif",     "start page",  "topic",
    "pages per day", "mode",        "seifim per day", "topic names", "book-part names"};
constexpr Names kBibleNames = {"book",   "start chapter",  "start verse", "amount per day",
                               "option", "weekly portion", "unit"};
constexpr Names kKitzurNames = {"start siman", "start seif", "seifim per day"};
constexpr Names kChinuchNames = {"start portion", "start mitzva", "mitzvot per day",
                                 "portion names"};

// Torah, Neviim and Ketuvim share one table. Chinuch breaks out of the switch, so any value
// outside the enum also gets the Chinuch table.
const Names& BookFieldNames(Book book) {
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

std::string_view FieldName(Book book, int field) {
    switch (field) {
    case kStartDate:
        return "start date";
    case kStartTime:
        return "start time";
    case kDuration:
        return "duration";
    case kBook:
        return "book";
    case kWeekdays:
        return "weekdays";
    default:
        break;
    }
    // For Kitzur, field 7 gives index 2 and the name "seifim per day"; field 15 or field 0 gives
    // an empty name.
    if (field < kFirstBookField || field > kLastBookField)
        return {};
    return BookFieldNames(book)[static_cast<std::size_t>(field - kFirstBookField)];
}

std::string_view FieldPartName(Book book, int field, int part) {
    // Empty for any other book, field or part, so ThrowEntryError then names the whole field
    // instead.
    if (book != Book::Mishnayot || field != mishnayot::kPoint)
        return {};
    switch (part) {
    case mishnayot::kChapterPart:
        return "start chapter";
    case mishnayot::kMishnaPart:
        return "start mishna";
    case mishnayot::kLimitPart:
        return "limit tractate";
    default:
        return {};
    }
}

} // namespace darvona::fields
