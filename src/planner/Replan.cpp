/*
 * Re-plans one entry of a study list that fell behind. Replan and PreviewReplan run Apply on a
 * copy of the list. Apply either moves the entry to the new start day or, with days marked
 * learned, stops it at its learned day and inserts a continuation after it. The continuation's
 * start comes from the entry's study lines: the learned ones are counted, and candidate start
 * points are matched against the texts of the next portions.
 */
#include "planner/Replan.h"

#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "generation/LastStudyDay.h"
#include "generation/ResolvedStarts.h"
#include "plan/DailyAmount.h"
#include "plan/PlanLinks.h"
#include "planner/AmountPerDay.h"
#include "planner/UnitStep.h"

#include <string>
#include <vector>

namespace darvona {

namespace {

// The study lines' days and texts of an entry walked alone, review lines left out.
struct StudyLines {
    std::vector<std::int32_t> days;
    std::vector<std::string> texts;
};

// Keeps only study lines, in order, so days[i] and texts[i] describe the same portion.
StudyLines WalkStudy(const TypedEntry& entry, bool outsideIsrael, std::int32_t lastDay) {
    LineStore store = StudyWalk(entry, outsideIsrael, lastDay);
    StudyLines lines;
    const LineStore::Ordered& ordered = store.ordered(false);
    for (std::size_t at = 0; at < ordered.size(); ++at) {
        const ScheduleLine line = ordered[at];
        if (line.kind != LineKind::Study)
            continue;
        lines.days.push_back(line.day);
        lines.texts.emplace_back(line.text);
    }
    return lines;
}

// Where the first portion not learned starts: `learnedDays` portions of `amount` units in,
// unless a walk cut some short (a portion ends with its chapter or tractate). The candidate
// whose first portions read as those of the entry is taken; candidates near the even count are
// tried first.
std::optional<BookEntry> Continuation(const TypedEntry& walked, const StudyLines& lines,
                                      std::size_t learnedDays, bool outsideIsrael) {
    constexpr std::int32_t kCompareSpan = 62; // days enough for the two portions compared
    const int amount = DailyAmount(walked.values);
    // The units the learned portions hold if none was cut short; e.g. 3 learned days at 2 a day
    // give 6.
    const int even = static_cast<int>(learnedDays) * amount;
    // Apply ensures learnedDays is below the line count, so one or two portions are compared.
    const std::size_t compared = std::min<std::size_t>(2, lines.texts.size() - learnedDays);
    const int reach = static_cast<int>(learnedDays) + amount;
    // Counts fan out from even: with even 6 and reach 5 they run 6, then 5 and 7, 4 and 8, up to 1
    // and 11.
    for (int offset = 0; offset <= reach; ++offset) {
        for (const int units : {even - offset, even + offset}) {
            std::optional<BookEntry> values = StepUnits(walked.values, units);
            if (!values)
                continue;
            TypedEntry candidate = walked;
            candidate.values = *values;
            candidate.tracking = {};
            // A candidate started on the first unlearned day, without the original's tracking, has
            // first lines equal to those from learnedDays on when its start is right.
            candidate.schedule.startDay = lines.days[learnedDays];
            const StudyLines walkedFrom =
                WalkStudy(candidate, outsideIsrael, candidate.schedule.startDay + kCompareSpan);
            bool same = walkedFrom.texts.size() >= compared;
            for (std::size_t k = 0; same && k < compared; ++k)
                same = walkedFrom.texts[k] == lines.texts[learnedDays + k];
            if (same)
                return values;
            // At offset 0 both counts are the same, so the second is skipped.
            if (offset == 0)
                break;
        }
    }
    return std::nullopt;
}

// With no tolerance, none of the units may run past the end: the smallest amount whose walk
// (which may end a portion early at a chapter's end) ends by it, found by halving, as a larger
// amount never ends later.
EndDateResult AmountEndingBy(const TypedEntry& continuation, std::int32_t end,
                             const std::optional<Tolerance>& tolerance, bool outsideIsrael) {
    // The confirmation always agrees, so fewer units than study days is accepted without asking.
    if (tolerance)
        return PlanAmountPerDay({continuation, end, *tolerance, outsideIsrael},
                                [] { return true; });
    if (continuation.schedule.startDay > end)
        return {EndDateOutcome::EndBeforeStart, 0, {}};
    TypedEntry walked = continuation;
    const auto endsBy = [&](int amount) {
        SetDailyAmount(walked.values, amount);
        // An entry with no last study day counts as ending by the date.
        return LastStudyDay(walked, outsideIsrael).value_or(end) <= end;
    };
    if (!endsBy(kLargestAmount))
        return {EndDateOutcome::TooLarge, 0, {}};
    // Amounts below low never end by it; e.g. if 7 and above do, middles 50, 25, 13 and 7 lower
    // high, then 4 and 6 raise low to 7.
    int low = 1, high = kLargestAmount; // high ends by the date
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (endsBy(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return {EndDateOutcome::Amount, high, {}};
}

// The amount the continuation studies at, by the request.
int NewAmount(const TypedEntry& continuation, const ReplanRequest& request, int row,
              bool outsideIsrael) {
    if (!request.until)
        return DailyAmount(continuation.values);
    const EndDateResult result =
        AmountEndingBy(continuation, *request.until, request.tolerance, outsideIsrael);
    const std::string entry = std::to_string(row + 1);
    switch (result.outcome) {
    case EndDateOutcome::Amount:
        return result.amount;
    case EndDateOutcome::TooLarge:
        throw PlanError(ErrorCode::ReplanTooLarge,
                        {entry, FormatDateText(*request.until), std::to_string(kLargestAmount)});
    case EndDateOutcome::NothingToCount:
        throw PlanError(ErrorCode::EntryStudiesNothing, {entry});
    // Declined cannot come back, as the confirmation always agrees, so this is an end before the
    // continuation's start, request.from.
    default:
        throw PlanError(ErrorCode::ReplanEndBeforeFrom,
                        {entry, FormatDateText(*request.until), FormatDateText(request.from)});
    }
}

ReplanResult Apply(StudyList& list, int row, const ReplanRequest& request) {
    const std::string entryNumber = std::to_string(row + 1);
    if (!list.entry(row).book())
        throw PlanError(ErrorCode::EntryStudiesNothing, {entryNumber});
    const bool outsideIsrael = list.settings().outsideIsrael;
    // Taken from the list before StoreIdentity or any replacement changes it.
    const TypedEntry walked = WalkedEntry(list, row, ResolvedStartDays(list));
    StoreIdentity(list, row);
    TypedEntry old = list.entry(row);
    TypedEntry next = old;
    // No learned mark, followed link or stop day carries over to the new entry.
    next.tracking.learnedThrough.reset();
    next.tracking.follows.reset();
    next.tracking.stopAfter.reset();
    next.schedule.startDay = request.from;
    ReplanResult result{row, false, 0, std::nullopt};
    if (const std::optional<std::int32_t> learned = old.tracking.learnedThrough) {
        if (request.from <= *learned)
            throw PlanError(
                ErrorCode::ReplanBeforeStart,
                {entryNumber, FormatDateText(request.from), FormatDateText(*learned + 1)});
        // Without its stop, the walk covers the whole rest of the entry.
        TypedEntry uncut = walked;
        uncut.tracking.stopAfter.reset();
        const StudyLines lines = WalkStudy(uncut, outsideIsrael, kLastDayNumber);
        std::size_t learnedDays = 0;
        // E.g. study days 10, 11, 13 and 14 with learned day 12 give 2, and the continuation is
        // matched from day 13.
        while (learnedDays < lines.days.size() && lines.days[learnedDays] <= *learned)
            ++learnedDays;
        if (learnedDays == lines.days.size())
            throw PlanError(ErrorCode::EntryAllLearned, {entryNumber, FormatDateText(*learned)});
        const std::optional<BookEntry> values =
            Continuation(walked, lines, learnedDays, outsideIsrael);
        if (!values)
            throw PlanError(ErrorCode::ReplanNoContinuation, {entryNumber});
        next.values = *values;
        // The old row ends with its learned day; the continuation goes in the next row.
        old.tracking.stopAfter = *learned;
        list.replace(row, old);
        result.row = row + 1;
        result.inserted = true;
    }
    result.amount = NewAmount(next, request, row, outsideIsrael);
    SetDailyAmount(next.values, result.amount);
    if (result.inserted)
        list.insert(result.row, next);
    else
        list.replace(row, next);
    result.lastDay = LastStudyDay(next, outsideIsrael);
    return result;
}

} // namespace

ReplanResult Replan(StudyList& list, int row, const ReplanRequest& request) {
    // The list is replaced only after Apply returns, so a PlanError thrown even after Apply
    // replaced a row leaves the list unchanged.
    StudyList changed = list;
    const ReplanResult result = Apply(changed, row, request);
    list = std::move(changed);
    return result;
}

ReplanResult PreviewReplan(const StudyList& list, int row, const ReplanRequest& request) {
    StudyList changed = list;
    return Apply(changed, row, request);
}

} // namespace darvona
