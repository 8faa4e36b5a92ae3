/*
 * Validates one study entry's text fields and turns them into the numbers and texts the
 * calculators take. Any refusal is a PlanError, and fail builds its message from the row, the book
 * and the field's name. Numbers go through parse, which refuses empty, non-numeric and too-large
 * text. Positions and limits add a 1-based range check against a count the caller takes from a
 * table, and amounts add a floor of 1. Dates, times and the weekday mask are only checked, and
 * they come back as the entry's own text.
 */
#include "plan/EntryReader.h"

#include "calendar/GregorianCalendar.h"
#include "plan/PlanError.h"
#include "text/NewFunction.h"
#include "text/NumberText.h"

#include <array>

namespace darvona {
namespace {

// What each field of an entry holds, by book, for the messages; fields 1-3 and 15 are shared.
std::string_view FieldName(Book book, int field) {
    // Fields 1-3 and 15 have the same name for every book; other fields are looked up in a
    // per-book table indexed from field 5.
    switch (field) {
    case 1:
        return "start date";
    case 2:
        return "start time";
    case 3:
        return "duration";
    case 15:
        return "weekdays";
    default:
        break;
    }
    using Names = std::array<std::string_view, 10>; // fields 5 to 14
    static constexpr Names bavli = {"start tractate", "start folio or page side",
                                    "amount per day", "limit tractate",
                                    "option",         "unit"};
    static constexpr Names mishnayot = {"start tractate", "start point and limit", "amount per day",
                                        "unit", "option"};
    static constexpr Names mishnaBerura = {
        "volume",        "start siman", "start seif",     "start page",  "topic",
        "pages per day", "mode",        "seifim per day", "topic names", "book-part names"};
    static constexpr Names bible = {"book",   "start chapter",  "start verse", "amount per day",
                                    "option", "weekly portion", "unit"};
    static constexpr Names kitzur = {"start siman", "start seif", "seifim per day"};
    const Names* names = nullptr;
    switch (book) {
    case Book::Bavli:
        names = &bavli;
        break;
    case Book::Mishnayot:
        names = &mishnayot;
        break;
    case Book::MishnaBerura:
        names = &mishnaBerura;
        break;
    case Book::Torah:
    case Book::Neviim:
    case Book::Ketuvim:
        names = &bible;
        break;
    case Book::Kitzur:
        names = &kitzur;
        break;
    case Book::Chinuch:
        // Chinuch has no table, so its fields past the shared ones go unnamed.
        return {};
    }
    // Field 4 and anything outside 5-14 have no name.
    if (field < 5 || field > 14)
        return {};
    return (*names)[field - 5];
}

// The three comma-separated parts of a Mishnayot entry's field 6.
std::string_view PartName(int part) {
    static constexpr std::array<std::string_view, 3> names = {"start chapter", "start mishna",
                                                              "limit tractate"};
    return part >= 1 && part <= 3 ? names[part - 1] : std::string_view{};
}

bool IsWeekdayMask(std::string_view mask) {
    if (mask.size() != 7)
        return false;
    bool anyDay = false;
    // Place k (from 0) holds either the digit k+1 or 0: "1200000" passes, "2000000" fails, and
    // "0000000" fails because no day is set.
    for (std::size_t k = 0; k < 7; ++k) {
        const char day = static_cast<char>('1' + k);
        if (mask[k] == day)
            anyDay = true;
        else if (mask[k] != '0')
            return false;
    }
    return anyDay;
}

// Nothing is escaped: a quote inside the text is copied as is.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

} // namespace

EntryReader::EntryReader(const StudyEntry& entry, int row, Book book)
    : m_entry(entry), m_row(row), m_book(book) {}

void EntryReader::fail(int field, std::string_view problem, int part) const {
    // Rows count from 0 inside the program, so row 2 reads as entry 3.
    std::string message = "entry " + std::to_string(m_row + 1) + " (" +
                          std::string(BookName(m_book)) + "): field " + std::to_string(field);
    // Only a Mishnayot entry packs several numbers into one field; a Bavli field 6 is read as
    // its own first part, which is the whole field.
    const bool showPart = part > 0 && m_book == Book::Mishnayot;
    if (showPart)
        message += " part " + std::to_string(part);
    const std::string_view name = showPart ? PartName(part) : FieldName(m_book, field);
    if (!name.empty())
        message += " (" + std::string(name) + ")";
    message += " ";
    message += problem;
    throw PlanError(message);
}

std::string_view EntryReader::text(int field) const {
    return m_entry.field(field);
}

int EntryReader::parse(int field, std::string_view text, int maxValue, int part) const {
    // Only the upper bound is checked here; lower bounds are left to checkPosition and amount.
    if (text.empty())
        fail(field, "is empty", part);
    const std::optional<int> value = ParseNumber(text);
    if (!value)
        fail(field, "is " + Quoted(text) + ", not a number", part);
    if (*value > maxValue)
        fail(field, "is " + std::to_string(*value) + ", more than " + std::to_string(maxValue),
             part);
    return *value;
}

int EntryReader::number(int field, int maxValue) const {
    return parse(field, text(field), maxValue, 0);
}

int EntryReader::numberOrZero(int field) const {
    // Empty text gives 0; any other text must still parse and stay within kMaxNumber.
    return text(field).empty() ? 0 : number(field);
}

int EntryReader::numberPart(int field, int part) const {
    // A part past the last comma comes back as a single blank: the part is missing.
    const std::optional<std::string> piece = PosStr(text(field), ',', part);
    // A piece that cannot be taken at all is also reported as missing.
    if (!piece || *piece == " ")
        fail(field, "is missing", part);
    return parse(field, *piece, kMaxNumber, part);
}

// Both ends are inclusive: for a count of 50, 1 and 50 pass, while 0 and 51 fail.
int EntryReader::checkPosition(int field, int part, int value, int count,
                               const std::string& what) const {
    if (value < 1)
        fail(field, "is " + std::to_string(value) + "; positions count from 1", part);
    if (value > count)
        fail(field, "is " + std::to_string(value) + ", past " + what, part);
    return value;
}

int EntryReader::position(int field, int count, const std::string& what) const {
    return checkPosition(field, 0, number(field), count, what);
}

int EntryReader::positionPart(int field, int part, int count, const std::string& what) const {
    return checkPosition(field, part, numberPart(field, part), count, what);
}

int EntryReader::limit(int field, int count, const std::string& what) const {
    const int value = number(field);
    // 0 skips the range check, which would refuse it as below 1.
    return value == 0 ? 0 : checkPosition(field, 0, value, count, what);
}

int EntryReader::limitPart(int field, int part, int count, const std::string& what) const {
    const int value = numberPart(field, part);
    return value == 0 ? 0 : checkPosition(field, part, value, count, what);
}

int EntryReader::amount(int field, int maxValue) const {
    const int value = number(field, maxValue);
    if (value < 1)
        fail(field, "is " + std::to_string(value) + "; it must be at least 1");
    return value;
}

std::string_view EntryReader::startDate() const {
    // The text is only checked; the caller gets the original text, not the parsed date.
    if (!ParseDateText(text(1)))
        fail(1, "is " + Quoted(text(1)) + ", not a date (day/month/year)");
    return text(1);
}

std::string_view EntryReader::checkedTime(int field) const {
    try {
        // The minute count is discarded; the call is made only for the TimeFormatError it may
        // throw, which fail turns into a PlanError.
        Time2Minutes(text(field));
    } catch (const TimeFormatError&) {
        fail(field, "is " + Quoted(text(field)) + ", not a time (HH:MM)");
    }
    return text(field);
}

std::string_view EntryReader::startTime() const {
    return checkedTime(2);
}

std::string_view EntryReader::duration() const {
    return checkedTime(3);
}

std::string_view EntryReader::weekDays() const {
    if (!IsWeekdayMask(text(15)))
        fail(15, "is " + Quoted(text(15)) +
                     ", not a weekday mask (seven characters, the digit k or 0 at place k, "
                     "at least one day)");
    return text(15);
}

} // namespace darvona
