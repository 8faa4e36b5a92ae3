#pragma once

#include "schedule/DayLine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace darvona {

// One line of the schedule file as every format sees it: the first day line of its group and
// the portion texts of the whole group, joined by ". ". Store lines first to next - 1 made it.
struct OutputLine {
    const DayLineFields& head;
    std::string_view subject;
    std::size_t first;
    std::size_t next;
};

// Calls write(OutputLine) for each output line of the store's lines, in order. With grouping,
// consecutive lines of one day and start time make one output line.
template <typename Write>
void ForEachOutputLine(const std::vector<std::string_view>& lines, bool grouping, Write&& write) {
    constexpr std::string_view groupJoin = ". ";
    std::string subject;
    DayLineFields head;
    if (!lines.empty())
        head = SplitDayLine(lines.front());
    // Every line is split once: the line that ends a group opens the next one.
    for (std::size_t first = 0; first < lines.size();) {
        subject.assign(head.text);
        DayLineFields following;
        std::size_t next = first + 1;
        for (; next < lines.size(); ++next) {
            following = SplitDayLine(lines[next]);
            if (!grouping || following.dayNumber != head.dayNumber ||
                following.startMinutes != head.startMinutes)
                break;
            subject += groupJoin;
            subject += following.text;
        }
        write(OutputLine{head, subject, first, next});
        head = following;
        first = next;
    }
}

} // namespace darvona
