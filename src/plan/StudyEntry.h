#pragma once

#include <array>
#include <string>

namespace darvona {

// One planned line of study: 15 text fields, numbered from 1 (start date, time, duration, book,
// book positions and options, weekday mask). Unused fields are empty.
class StudyEntry {
  public:
    static constexpr int kFieldCount = 15;

    // Field k (1-15); a field out of range reads as empty text.
    const std::string& field(int k) const;
    // Field k (1-15); out of range throws std::out_of_range.
    void setField(int k, std::string text);

    friend bool operator==(const StudyEntry&, const StudyEntry&) = default;

  private:
    std::array<std::string, kFieldCount> m_fields;
};

} // namespace darvona
