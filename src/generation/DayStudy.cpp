/*
 * Builds what one day shows a learner: the day's lines, generated for that day alone, and the
 * marked entries that fell behind before it. Entries behind are found by generating only the
 * marked rows, from the day after the earliest mark up to the day before. The lines each row has
 * already learned are dropped, and the study days left are counted per row.
 */
#include "generation/DayStudy.h"

#include "generation/Generation.h"
#include "plan/DailyAmount.h"
#include "schedule/OutputLines.h"

#include <algorithm>
#include <map>
#include <optional>

namespace darvona {

namespace {

// The earliest day after a learned-through date: the lines from there on tell who is behind.
std::optional<std::int32_t> FirstTrackedDay(const StudyList& list) {
    std::optional<std::int32_t> first;
    // Each mark counts from its next day: marks through days 10 and 7 give 8.
    for (int row = 0; row < list.ListCount(); ++row)
        if (const auto& learned = list.entry(row).tracking.learnedThrough)
            first = std::min(first.value_or(*learned + 1), *learned + 1);
    return first;
}

bool LearnedOn(const StudyList& list, const ScheduleLine& line) {
    const auto& learned = list.entry(line.row).tracking.learnedThrough;
    return learned && line.day <= *learned;
}

} // namespace

std::vector<BehindEntry> BehindBefore(const StudyList& list, std::int32_t day) {
    // Only the marked entries are walked over the days before, from the earliest mark on.
    const std::optional<std::int32_t> first = FirstTrackedDay(list);
    if (!first || *first >= day)
        return {};
    const auto tracked = [&](int row) {
        return list.entry(row).tracking.learnedThrough.has_value();
    };
    std::optional<LineStore> before = GenerateDays(list, DayRange{*first, day - 1}, {}, tracked);
    std::map<int, BehindEntry> behind;
    std::map<int, std::int32_t> lastDay;
    const LineStore::Ordered& lines = before->ordered(false);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const ScheduleLine line = lines[at];
        // Only study lines count, and only those after the row's own mark.
        if (line.kind != LineKind::Study || LearnedOn(list, line))
            continue;
        BehindEntry& entry = behind[line.row];
        if (entry.studyDays == 0)
            entry = BehindEntry{line.row, line.entry, 0, 0, line.day};
        // One study day, however many lines it holds.
        if (line.day != lastDay[line.row])
            ++entry.studyDays;
        // Kept for the row's next line, so a row with two lines on day 20 and one on day 21 counts
        // 2 days.
        lastDay[line.row] = line.day;
    }
    std::vector<BehindEntry> result;
    for (auto& [row, entry] : behind) {
        // A row behind 2 days with 5 units a day gets 10.
        entry.units = entry.studyDays * DailyAmount(list.entry(row).values);
        result.push_back(entry);
    }
    return result;
}

DayStudy StudyOfDay(const StudyList& list, std::int32_t day, bool withLabels) {
    DayStudy study;
    study.day = day;
    std::optional<LineStore> today = GenerateDays(list, DayRange{day, day});
    // The learned flag comes from each line's own day and its row's mark.
    ForEachOutputLine(today->ordered(withLabels), false, withLabels, [&](const OutputLine& out) {
        const ScheduleLine& line = out.head;
        study.lines.push_back({line.row, line.entry, line.startMinutes, line.durationMinutes,
                               line.kind, std::string(out.subject), LearnedOn(list, line)});
    });
    study.behind = BehindBefore(list, day);
    return study;
}

} // namespace darvona
