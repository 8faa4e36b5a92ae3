/*
 * Marks and unmarks rows as learned, checking each day against the row's span from its resolved
 * start to its last study day. The change is made on a copy of the list. The copy replaces the
 * list only once the identity and the mark are both in place.
 */
#include "generation/Marking.h"

#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "generation/LastStudyDay.h"
#include "generation/ResolvedStarts.h"
#include "plan/PlanLinks.h"

#include <algorithm>
#include <string>

namespace darvona {

EntrySpan SpanOf(const StudyList& list, int row) {
    const TypedEntry entry = WalkedEntry(list, row, ResolvedStartDays(list));
    return {entry.schedule.startDay, LastStudyDay(entry, list.settings().outsideIsrael)};
}

std::optional<std::int32_t> MarkLearned(StudyList& list, int row,
                                        std::optional<std::int32_t> through) {
    const std::string entryNumber = std::to_string(row + 1);
    if (!list.entry(row).book())
        throw PlanError(ErrorCode::EntryStudiesNothing, {entryNumber});
    std::optional<std::int32_t> mark;
    if (through) {
        const EntrySpan span = SpanOf(list, row);
        if (*through < span.start)
            throw PlanError(ErrorCode::MarkBeforeStart,
                            {entryNumber, FormatDateText(*through), FormatDateText(span.start)});
        // A day past the end is held to the last study day: marking through day 80 with a last day
        // of 60 marks 60.
        mark = span.last ? std::min(*through, *span.last) : *through;
    }
    StudyList changed = list;
    StoreIdentity(changed, row);
    TypedEntry entry = changed.entry(row);
    entry.tracking.learnedThrough = mark;
    changed.replace(row, std::move(entry));
    list = std::move(changed);
    return mark;
}

std::optional<std::int32_t> UnmarkFrom(StudyList& list, int row, std::int32_t day) {
    const std::int32_t before = day - 1;
    // An entry starting on day 10 and unmarked from day 10 leaves day 9, which is before its
    // start, so the mark is cleared.
    const bool anyLeft = list.entry(row).book() && before >= SpanOf(list, row).start;
    return MarkLearned(list, row, anyLeft ? std::optional(before) : std::nullopt);
}

} // namespace darvona
