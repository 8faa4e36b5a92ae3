#pragma once

#include "plan/Books.h"
#include "plan/StudyEntry.h"

#include <string>
#include <string_view>

namespace darvona {

// Reads the fields of one study entry the way the generator needs them and refuses anything a
// calculator could not walk: a number that is missing, a position outside its table, a date,
// time or weekday mask that is not one. Such values only come from an edited or damaged
// definitions file, so every refusal is a PlanError that names the entry's row (from 1), its
// book and the field.
class EntryReader {
  public:
    // The largest value the generator passes on for a number field, and for the few fields the
    // calculators take as single bytes.
    static constexpr int kMaxNumber = 32767;
    static constexpr int kMaxByte = 255;

    EntryReader(const StudyEntry& entry, int row, Book book);

    // Field k read as a number; numberOrZero reads empty text as 0.
    int number(int field, int maxValue = kMaxNumber) const;
    int numberOrZero(int field) const;
    // Part `part` (from 1) of a comma-separated field, read as a number.
    int numberPart(int field, int part) const;

    // A 1-based position in a list of `count` items; `what` names the list ("the book's 50
    // chapters").
    int position(int field, int count, const std::string& what) const;
    int positionPart(int field, int part, int count, const std::string& what) const;
    // A limit: 0 for none, otherwise a position.
    int limitPart(int field, int part, int count, const std::string& what) const;
    int limit(int field, int count, const std::string& what) const;
    // An amount per day: at least 1.
    int amount(int field, int maxValue = kMaxNumber) const;

    // The start date, start time, duration and weekday mask, checked; the texts themselves.
    std::string_view startDate() const;
    std::string_view startTime() const;
    std::string_view duration() const;
    std::string_view weekDays() const;

    std::string_view text(int field) const;

    [[noreturn]] void fail(int field, std::string_view problem, int part = 0) const;

  private:
    int parse(int field, std::string_view text, int maxValue, int part) const;
    int checkPosition(int field, int part, int value, int count, const std::string& what) const;
    std::string_view checkedTime(int field) const;

    const StudyEntry& m_entry;
    int m_row;
    Book m_book;
};

} // namespace darvona
