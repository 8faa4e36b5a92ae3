/*
 * Works out where each row stands on a given day, from its resolved start, its last study day and
 * the study days it is behind. Three passes fill the statuses: the start and last day of each row,
 * then the behind days of the marked rows, then the state from all of them.
 */
#include "generation/EntryStatus.h"

#include "generation/DayStudy.h"
#include "generation/LastStudyDay.h"
#include "generation/ResolvedStarts.h"

namespace darvona {

namespace {

// The order of the tests decides the state. A mark reaching the last study day gives Learned even
// before the start day. A marked entry past its last day without a full mark is never Finished.
EntryState StateOf(const TypedEntry& entry, const EntryStatus& status, std::int32_t today) {
    const std::optional<std::int32_t>& learned = entry.tracking.learnedThrough;
    if (!status.last)
        return EntryState::StudiesNothing;
    if (learned && *learned >= *status.last)
        return EntryState::Learned;
    if (today < status.start)
        return EntryState::NotStarted;
    if (status.behindDays > 0)
        return EntryState::Behind;
    if (!learned && today > *status.last)
        return EntryState::Finished;
    return EntryState::OnTime;
}

} // namespace

std::vector<EntryStatus> EntryStatuses(const StudyList& list, std::int32_t today) {
    const std::vector<std::int32_t> starts = ResolvedStartDays(list);
    std::vector<EntryStatus> statuses(static_cast<std::size_t>(list.ListCount()));
    for (int row = 0; row < list.ListCount(); ++row) {
        EntryStatus& status = statuses[static_cast<std::size_t>(row)];
        const TypedEntry walked = WalkedEntry(list, row, starts);
        status.start = walked.schedule.startDay;
        if (walked.book())
            status.last = LastStudyDay(walked, list.settings().outsideIsrael);
    }
    for (const BehindEntry& behind : BehindBefore(list, today))
        statuses[static_cast<std::size_t>(behind.row)].behindDays = behind.studyDays;
    for (int row = 0; row < list.ListCount(); ++row) {
        EntryStatus& status = statuses[static_cast<std::size_t>(row)];
        status.state = StateOf(list.entry(row), status, today);
    }
    return statuses;
}

} // namespace darvona
