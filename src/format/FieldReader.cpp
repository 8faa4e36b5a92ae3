/*
 * Reads single fields of one stored entry and checks each, turning any problem into a PlanError
 * through ThrowEntryError that names the row, book, field and part. Numbers pass through parse, on
 * which the position, limit and amount readers add range checks; part readers first split a
 * comma-packed field. An unknown choice does not throw but adds a note when a Notes list was
 * given. Dates, times, identities and the weekday, review and no-study masks have their own
 * readers, and the review mask needs the weekday bits already read.
 */
#include "format/FieldReader.h"

#include "calendar/GregorianCalendar.h"
#include "format/EntryError.h"
#include "text/HexIdentity.h"
#include "text/NewFunction.h"
#include "text/NumberText.h"

#include <algorithm>

namespace darvona {
namespace {

constexpr std::size_t kWeekdayCount = 7;
// ParseNumber reads at most this many digits; a longer run of digits is too large, not wrong.
constexpr std::size_t kMostDigits = 9;

// "0001234567890" has ten digits after its zeros and is too large; all-zero or non-digit text is
// not, so only digit runs too long to parse count here.
bool IsTooLargeNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of('0');
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    return digits && first != std::string_view::npos && text.size() - first > kMostDigits;
}

// Seven characters, the digit k or 0 at place k; no value otherwise.
std::optional<std::uint8_t> MaskBits(std::string_view mask) {
    if (mask.size() != kWeekdayCount)
        return std::nullopt;
    std::uint8_t bits = 0;
    for (std::size_t k = 0; k < kWeekdayCount; ++k) {
        if (mask[k] == static_cast<char>('1' + k))
            bits = static_cast<std::uint8_t>(bits | (1u << k));
        else if (mask[k] != '0')
            return std::nullopt;
    }
    return bits;
}

} // namespace

FieldReader::FieldReader(const StudyEntry& entry, int row, Book book, Notes* notes)
    : m_entry(entry), m_row(row), m_book(book), m_notes(notes) {}

void FieldReader::fail(int field, ErrorCode problem, std::vector<std::string> values,
                       int part) const {
    ThrowEntryError(m_row, m_book, field, part, problem, std::move(values));
}

std::string_view FieldReader::text(int field) const {
    return m_entry.field(field);
}

// The checks run in order: empty, too-long digit run, not a number, then above `maxValue`. The
// too-long check comes before the not-a-number failure so that "0001234567890" is reported as too
// large.
int FieldReader::parse(int field, std::string_view text, int maxValue, int part) const {
    if (text.empty())
        fail(field, ErrorCode::EntryFieldEmpty, {}, part);
    const std::optional<int> value = ParseNumber(text);
    if (!value && IsTooLargeNumber(text))
        fail(field, ErrorCode::EntryNumberTooLarge, {std::string(text), std::to_string(maxValue)},
             part);
    if (!value)
        fail(field, ErrorCode::EntryNotNumber, {std::string(text)}, part);
    if (*value > maxValue)
        fail(field, ErrorCode::EntryNumberTooLarge,
             {std::to_string(*value), std::to_string(maxValue)}, part);
    return *value;
}

int FieldReader::number(int field, int maxValue) const {
    return parse(field, text(field), maxValue, 0);
}

// Empty reads as 0 without checks, but a non-empty field must still parse.
int FieldReader::numberOrZero(int field) const {
    return text(field).empty() ? 0 : number(field);
}

// A missing part fails here; an empty part, such as the middle of "9,,0", reaches parse and fails
// as empty.
int FieldReader::numberPart(int field, int part) const {
    // A part past the last comma comes back as a single blank: the part is missing.
    const std::optional<std::string> piece = PosStr(text(field), ',', part);
    if (!piece || *piece == " ")
        fail(field, ErrorCode::EntryFieldMissing, {}, part);
    return parse(field, *piece, kMaxNumber, part);
}

// Missing or empty parts read as 0.
int FieldReader::numberPartOrZero(int field, int part) const {
    const std::optional<std::string> piece = PosStr(text(field), ',', part);
    if (!piece || *piece == " " || piece->empty())
        return 0;
    return parse(field, *piece, kMaxNumber, part);
}

// Valid positions run from 1 to `count`; `what` names the range in the message, such as "the 5
// books".
int FieldReader::checkPosition(int field, int part, int value, int count,
                               const std::string& what) const {
    if (value < 1)
        fail(field, ErrorCode::EntryPositionBelowOne, {std::to_string(value)}, part);
    if (value > count)
        fail(field, ErrorCode::EntryPositionPast,
             {std::to_string(value), std::to_string(count), what}, part);
    return value;
}

int FieldReader::position(int field, int count, const std::string& what) const {
    return checkPosition(field, 0, number(field), count, what);
}

int FieldReader::positionPart(int field, int part, int count, const std::string& what) const {
    return checkPosition(field, part, numberPart(field, part), count, what);
}

// A limit of 0 means none and skips the range check; any other value is checked as a position.
int FieldReader::limit(int field, int count, const std::string& what) const {
    const int value = number(field);
    return value == 0 ? 0 : checkPosition(field, 0, value, count, what);
}

int FieldReader::limitPart(int field, int part, int count, const std::string& what) const {
    const int value = numberPart(field, part);
    return value == 0 ? 0 : checkPosition(field, part, value, count, what);
}

// A field of `parts` parts has parts-1 commas, so `parts` or more commas fail.
void FieldReader::refuseExtraParts(int field, int parts) const {
    const std::string_view value = text(field);
    const auto commas = static_cast<std::size_t>(std::count(value.begin(), value.end(), ','));
    if (commas >= static_cast<std::size_t>(parts))
        fail(field, ErrorCode::EntryFieldExtraParts, {std::string(value), std::to_string(parts)});
}

// Notes are gathered only when a list was given, and they carry the same leading values as errors.
void FieldReader::note(int field, ErrorCode said, std::vector<std::string> values, int part) const {
    if (m_notes != nullptr)
        m_notes->emplace_back(said,
                              EntryFieldValues(m_row, m_book, field, part, std::move(values)));
}

// A value outside first..last becomes `fallback`, with a note holding the stored value and the
// fallback.
int FieldReader::choice(int field, int value, int first, int last, int fallback) const {
    if (value >= first && value <= last)
        return value;
    note(field, ErrorCode::EntryValueUnknown, {std::to_string(value), std::to_string(fallback)});
    return fallback;
}

// The value must be at least 1 and at most `maxValue`; zero parses but still fails.
int FieldReader::amount(int field, int maxValue) const {
    const int value = number(field, maxValue);
    if (value < 1)
        fail(field, ErrorCode::EntryAmountBelowOne, {std::to_string(value)});
    return value;
}

std::int32_t FieldReader::dayNumber(int field) const {
    const auto date = ParseDateText(text(field));
    if (!date)
        fail(field, ErrorCode::EntryNotDate, {std::string(text(field))});
    return DateToDayNumber(*date);
}

// A malformed time is turned into an entry error that names the field.
int FieldReader::minutes(int field) const {
    try {
        return Time2Minutes(text(field));
    } catch (const TimeFormatError&) {
        fail(field, ErrorCode::EntryNotTime, {std::string(text(field))});
    }
}

std::optional<std::int32_t> FieldReader::optionalDayNumber(int field) const {
    if (text(field).empty())
        return std::nullopt;
    return dayNumber(field);
}

// Empty means no identity; non-empty text must parse.
std::optional<std::uint64_t> FieldReader::optionalIdentity(int field) const {
    if (text(field).empty())
        return std::nullopt;
    const std::optional<std::uint64_t> identity = ParseHexIdentity(text(field));
    if (!identity)
        fail(field, ErrorCode::EntryNotIdentity, {std::string(text(field))});
    return identity;
}

// An all-zero mask fails because the entry needs at least one study day.
std::uint8_t FieldReader::weekdayMask(int field) const {
    const std::string_view mask = text(field);
    const std::optional<std::uint8_t> bits = MaskBits(mask);
    if (!bits || *bits == 0)
        fail(field, ErrorCode::EntryNotWeekdays, {std::string(mask)});
    return *bits;
}

// Empty means no review days. Study days "1234500" with review days "0000060" pass; review days
// "1000000" fail because day 1 is a study day.
std::uint8_t FieldReader::reviewMask(int field, std::uint8_t studyDays) const {
    const std::string_view mask = text(field);
    if (mask.empty())
        return 0;
    const std::optional<std::uint8_t> bits = MaskBits(mask);
    if (!bits)
        fail(field, ErrorCode::EntryNotReviewDays, {std::string(mask)});
    if ((*bits & studyDays) != 0)
        fail(field, ErrorCode::EntryReviewOnStudyDay, {std::string(mask)});
    return *bits;
}

// Empty means no days are kept free; otherwise the field needs exactly three characters, each 0 or
// 1, for festival days, intermediate days and 9 Av.
NoStudyDays FieldReader::noStudyDays(int field) const {
    const std::string_view flags = text(field);
    if (flags.empty())
        return {};
    if (flags.size() != 3 || flags.find_first_not_of("01") != std::string_view::npos)
        fail(field, ErrorCode::EntryNotNoStudyDays, {std::string(flags)});
    return {flags[0] == '1', flags[1] == '1', flags[2] == '1'};
}

} // namespace darvona
