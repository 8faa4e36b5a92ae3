#pragma once

#include <array>
#include <string>

namespace darvona {

// A study entry as a definitions file stores it: text fields numbered from 1 (start date, time,
// duration, book, book positions and options, weekday mask; then the days kept free of study, the
// review days and what the plan tracks of the entry). Unused fields are empty. Only the entry codec
// (EntryCodec.h) reads them.
class StudyEntry {
  public:
    // The fields every plan file holds; the later ones were added after them, so that older
    // versions, which read only these, still load newer files.
    static constexpr int kBaseFieldCount = 15;
    static constexpr int kFieldCount = 21;

    // Field k (1-kFieldCount); a field out of range reads as empty text.
    const std::string& field(int k) const;
    // The number of fields worth storing: the base fields, and the later ones up to the last
    // that is not empty.
    int storedFieldCount() const;
    // Field k (1-kFieldCount); out of range throws std::out_of_range.
    void setField(int k, std::string text);

    friend bool operator==(const StudyEntry&, const StudyEntry&) = default;

  private:
    std::array<std::string, kFieldCount> m_fields;
};

} // namespace darvona
