#pragma once

#include "schedule/ScheduleLine.h"

#include <array>
#include <string>
#include <string_view>

namespace darvona {

// The text a schedule shows for a line: its book label when book names are shown, the review
// word on a review line, then the portion. Kept as its pieces, so that lines are compared and
// written without putting them together first.
class DisplayText {
  public:
    DisplayText(const ScheduleLine& line, bool withLabel);

    void appendTo(std::string& out) const;
    // Byte order with ASCII letters folded to lower case, the order of lines of one day and
    // time: -1, 0 or 1.
    friend int compareFolded(const DisplayText& a, const DisplayText& b);
    // The first 8 bytes folded, big-endian, zero-padded: two texts whose prefixes differ are in
    // the order of their prefixes.
    std::uint64_t foldedPrefix() const;

  private:
    std::array<std::string_view, 3> m_pieces;
};

} // namespace darvona
