/*
 * Keeps the fields in a fixed array at k-1. Reading outside 1-21 returns one shared empty string,
 * while writing outside that range throws.
 */
#include "format/StudyEntry.h"

#include <stdexcept>

namespace darvona {

const std::string& StudyEntry::field(int k) const {
    static const std::string empty;
    if (k < 1 || k > kFieldCount)
        return empty;
    return m_fields[k - 1];
}

int StudyEntry::storedFieldCount() const {
    int count = kFieldCount;
    // Example: with field 18 as the last non-empty field, the count is 18; when fields 16-21 are
    // all empty, it is 15.
    while (count > kBaseFieldCount && m_fields[count - 1].empty())
        --count;
    return count;
}

void StudyEntry::setField(int k, std::string text) {
    if (k < 1 || k > kFieldCount)
        throw std::out_of_range("study entry field " + std::to_string(k));
    m_fields[k - 1] = std::move(text);
}

} // namespace darvona
