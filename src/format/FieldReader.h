#pragma once

#include "calendar/FestivalDays.h"
#include "errors/ErrorCode.h"
#include "errors/Note.h"
#include "format/StudyEntry.h"
#include "plan/Books.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace darvona {

// Reads the text fields of one study entry as numbers, positions, dates and times, and refuses
// anything a calculator could not walk: a number that is missing, a position outside its table,
// a date, time or weekday mask that is not one. Such values only come from an edited or damaged
// definitions file, so every refusal is a PlanError that names the entry's row (from 1), its
// book and the field. A value this version does not know but a later one may write (an option
// or a unit) is read as the default, with a note in the same words, so that later plans open.
class FieldReader {
  public:
    // The largest value taken for a number field, and for the few fields the calculators take as
    // single bytes.
    static constexpr int kMaxNumber = 32767;
    static constexpr int kMaxByte = 255;

    // Notes go to `notes` when given.
    FieldReader(const StudyEntry& entry, int row, Book book, Notes* notes = nullptr);

    Book book() const { return m_book; }

    // Field k read as a number; numberOrZero reads empty text as 0.
    int number(int field, int maxValue = kMaxNumber) const;
    int numberOrZero(int field) const;
    // Part `part` (from 1) of a comma-separated field, read as a number; the OrZero form reads a
    // missing or empty part as 0.
    int numberPart(int field, int part) const;
    int numberPartOrZero(int field, int part) const;

    // A 1-based position in a list of `count` items; `what` names the list ("the book's 50
    // chapters").
    int position(int field, int count, const std::string& what) const;
    int positionPart(int field, int part, int count, const std::string& what) const;
    // A limit: 0 for none, otherwise a position.
    int limit(int field, int count, const std::string& what) const;
    int limitPart(int field, int part, int count, const std::string& what) const;
    // Field k's count of comma-separated parts: more than `parts` is refused.
    void refuseExtraParts(int field, int parts) const;
    // An option or unit code `value` read from field k: codes from `first` to `last` are known;
    // any other one is read as `fallback`, with a note.
    int choice(int field, int value, int first, int last, int fallback) const;
    // An amount per day: at least 1.
    int amount(int field, int maxValue = kMaxNumber) const;
    // A yes/no field: "1" is yes, anything else no.
    bool flag(int field) const { return text(field) == "1"; }

    // The start date as a day number; a start time or a duration in minutes of the day.
    std::int32_t dayNumber(int field) const;
    // A date that may be empty: none then.
    std::optional<std::int32_t> optionalDayNumber(int field) const;
    // An entry's identity (16 lowercase hex digits) that may be empty: none then.
    std::optional<std::uint64_t> optionalIdentity(int field) const;
    int minutes(int field) const;
    // A weekday mask: seven characters, the digit k or 0 at place k, at least one day. Bit k - 1
    // of the result is weekday k (1 = Sunday).
    std::uint8_t weekdayMask(int field) const;
    // Review days: empty for none, or a mask in the weekday mask's form that names none of the
    // entry's study days.
    std::uint8_t reviewMask(int field, std::uint8_t studyDays) const;
    // The days kept free of study: empty for none, or "0"/"1" for festival days, intermediate
    // days and 9 Av, in that order.
    NoStudyDays noStudyDays(int field) const;

    std::string_view text(int field) const;

    [[noreturn]] void fail(int field, ErrorCode problem, std::vector<std::string> values = {},
                           int part = 0) const;
    // Tells the user about a value read other than it stands, in the words of an entry-field
    // error; nothing when the reader was given nowhere to put notes.
    void note(int field, ErrorCode said, std::vector<std::string> values, int part = 0) const;

  private:
    int parse(int field, std::string_view text, int maxValue, int part) const;
    int checkPosition(int field, int part, int value, int count, const std::string& what) const;

    const StudyEntry& m_entry;
    int m_row;
    Book m_book;
    Notes* m_notes;
};

} // namespace darvona
