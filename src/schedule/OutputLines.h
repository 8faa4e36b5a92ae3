#pragma once

#include "schedule/DisplayText.h"
#include "schedule/LineStore.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace darvona {

// One line of the schedule file as every format sees it: the first schedule line of its group
// and the texts of the whole group, joined by ". ". Ordered lines first to next - 1 made it.
struct OutputLine {
    const ScheduleLine& head;
    std::string_view subject;
    std::size_t first;
    std::size_t next;
};

// Calls write(OutputLine) for each output line of the ordered lines. With grouping, consecutive
// lines of one day and start time make one output line. withLabels: the texts begin with the
// book labels.
template <typename Write>
void ForEachOutputLine(const LineStore::Ordered& lines, bool grouping, bool withLabels,
                       Write&& write) {
    constexpr std::string_view groupJoin = ". ";
    std::string subject;
    for (std::size_t first = 0; first < lines.size();) {
        const ScheduleLine head = lines[first];
        subject.clear();
        DisplayText(head, withLabels).appendTo(subject);
        std::size_t next = first + 1;
        for (; grouping && next < lines.size(); ++next) {
            const ScheduleLine following = lines[next];
            if (following.day != head.day || following.startMinutes != head.startMinutes)
                break;
            subject += groupJoin;
            DisplayText(following, withLabels).appendTo(subject);
        }
        write(OutputLine{head, subject, first, next});
        first = next;
    }
}

} // namespace darvona
