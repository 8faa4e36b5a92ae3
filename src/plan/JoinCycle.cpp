/*
 * Turns a world cycle into plan entries. JoinCycle finds the cycle's first study day from the
 * request's day and converts it to a unit index. appendParts then emits one entry per part of the
 * cycle from that unit on, optionally followed by the next cycle's parts from unit 0. JoinedSpan
 * computes the same first day and the cycle ends without building entries. AppendJoined adds the
 * entries to a list and sets each follows link from the row appended before it.
 */
#include "plan/JoinCycle.h"

#include "calendar/GregorianCalendar.h"
#include "plan/EntryIdentity.h"
#include "plan/PlanLinks.h"
#include "tables/CycleCalendar.h"
#include "tables/CycleUnits.h"

#include <stdexcept>
#include <utility>

namespace darvona {
namespace {

std::uint8_t weekdayBits(const WorldCycle& cycle) {
    std::uint8_t bits = 0;
    // Weekday w sets bit w-1, so a cycle studying on weekdays 1 and 7 gives 0b1000001.
    for (int weekday = kSunday; weekday <= kDaysInWeek; ++weekday)
        if (cycle.studiesOn(weekday))
            bits = static_cast<std::uint8_t>(bits | 1u << (weekday - 1));
    return bits;
}

// The entry's values for a walk from `place` at the cycle's pace, to the end of its books.
BookEntry valuesFrom(const WorldCycle& cycle, const CyclePlace& place) {
    // Each variant gets 0 in its limit field, and chapter walks start at mishna or verse 1.
    switch (place.unit) {
    case CycleUnit::BavliFolio: {
        const int option = cycle.dailyFolio ? BavliEntry::kDailyCycle : BavliEntry::kStartAt;
        return BavliEntry{place.book, place.position, true, cycle.amount, 0, option};
    }
    case CycleUnit::BavliPageSide:
        return BavliEntry{place.book, place.position, false, cycle.amount, 0, BavliEntry::kStartAt};
    case CycleUnit::Mishna:
        return MishnayotEntry{place.book,
                              place.position,
                              place.mishna,
                              0,
                              cycle.amount,
                              MishnayotEntry::kByMishna,
                              MishnayotEntry::kStartAt};
    case CycleUnit::MishnaChapter:
        return MishnayotEntry{place.book,
                              place.position,
                              1,
                              0,
                              cycle.amount,
                              MishnayotEntry::kByChapter,
                              MishnayotEntry::kStartAt};
    case CycleUnit::TorahChapter:
        return TorahEntry{place.book, place.position,       1, cycle.amount, TorahEntry::kStartAt,
                          1,          TorahEntry::kChapters};
    case CycleUnit::NeviimChapter:
    case CycleUnit::KetuvimChapter:
        break;
    }
    // Nevi'im and Ketuvim chapters both land here, and the unit chooses the collection.
    const Book collection = place.unit == CycleUnit::NeviimChapter ? Book::Neviim : Book::Ketuvim;
    return ProphetsEntry{collection,
                         place.book,
                         place.position,
                         1,
                         cycle.amount,
                         ProphetsEntry::kStartAt,
                         ProphetsEntry::kChapters};
}

TypedEntry entryFrom(const JoinRequest& request, std::int32_t day, const CyclePlace& place) {
    const WorldCycle& cycle = *request.cycle;
    TypedEntry entry;
    entry.schedule.startDay = day;
    entry.schedule.startMinutes = request.startMinutes;
    entry.schedule.durationMinutes = request.durationMinutes;
    entry.schedule.weekdays = weekdayBits(cycle);
    // Review days that are also study days are dropped: study bits 0b0111111 and review bits
    // 0b1000001 leave 0b1000000.
    entry.schedule.reviewDays = request.reviewDays & static_cast<std::uint8_t>(~weekdayBits(cycle));
    entry.values = valuesFrom(cycle, place);
    return entry;
}

const WorldCycle& cycleOf(const JoinRequest& request) {
    // entryFrom and appendParts dereference the cycle directly, so the public functions go through
    // this check first.
    if (request.cycle == nullptr)
        throw std::invalid_argument("no cycle to join");
    return *request.cycle;
}

// The cycle's next study day after `day`, by its weekdays alone: where an entry that follows one
// ending on `day` starts.
std::int32_t studyWeekdayAfter(const WorldCycle& cycle, std::int32_t day) {
    std::int32_t next = day + 1;
    while (!cycle.studiesOn(WeekdayOf(next)))
        ++next;
    return next;
}

std::int32_t lastStudyDay(const WorldCycle& cycle, std::int32_t cycleStart) {
    // Study days are indexed from 0, so the last one is the count minus one.
    return StudyDayDate(cycle, cycleStart, StudyDaysInCycle(cycle) - 1);
}

// The entries of the cycle that began on `cycleStart` from unit `firstUnit`, which it studies on
// its study day `firstDay`: the part holding that unit from there, then each later part whole.
void appendParts(std::vector<JoinedEntry>& entries, const JoinRequest& request,
                 std::int32_t cycleStart, int firstUnit, std::int32_t firstDay,
                 bool followsBefore) {
    const WorldCycle& cycle = *request.cycle;
    entries.push_back({entryFrom(request, firstDay, PlaceOfUnit(cycle, firstUnit)), followsBefore});
    int partStart = 0;
    for (CycleUnit part : cycle.units()) {
        // Parts before firstUnit, and the part holding it, are skipped. Each later part starts on
        // study day partStart / amount: with amount 2, a part starting at unit 101 starts on study
        // day 50, which covers units 100 and 101.
        if (partStart > firstUnit) {
            const std::int32_t start = StudyDayDate(cycle, cycleStart, partStart / cycle.amount);
            entries.push_back({entryFrom(request, start, PlaceOfUnit(cycle, partStart)), true});
        }
        partStart += UnitsInPart(part);
    }
}

} // namespace

std::vector<JoinedEntry> JoinCycle(const JoinRequest& request) {
    const WorldCycle& cycle = cycleOf(request);
    const std::int32_t first = FirstStudyDayFrom(cycle, request.from);
    const CycleDay day = CycleDayOf(cycle, first);
    std::vector<JoinedEntry> entries;
    // Study day 12 at 2 units a day starts at unit 24.
    appendParts(entries, request, day.cycleStart, *day.studyDay * cycle.amount, first, false);
    if (request.continueIntoNext) {
        const std::int32_t next = day.cycleStart + cycle.length;
        // The next cycle's entries follow only when it begins on the first study weekday after
        // this cycle's last study day.
        const bool noGap = studyWeekdayAfter(cycle, lastStudyDay(cycle, day.cycleStart)) == next;
        appendParts(entries, request, next, 0, next, noGap);
    }
    return entries;
}

int AppendJoined(StudyList& list, const std::vector<JoinedEntry>& entries) {
    const int first = list.ListCount();
    for (const JoinedEntry& joined : entries) {
        const int row = list.ListCount();
        TypedEntry appended = joined.entry;
        // The first appended entry never links to a row that was in the list before.
        if (row > first && joined.followsBefore) {
            // The previous row goes through StoreIdentity before IdentityOf reads its identity for
            // the link.
            StoreIdentity(list, row - 1);
            appended.tracking.follows = IdentityOf(list.entry(row - 1));
        }
        list.append(std::move(appended));
    }
    // With no entries this is the list's count, not an existing row.
    return first;
}

JoinedDays JoinedSpan(const JoinRequest& request) {
    const WorldCycle& cycle = cycleOf(request);
    // Uses the same first-day computation as JoinCycle, so the span matches its entries.
    const std::int32_t first = FirstStudyDayFrom(cycle, request.from);
    const CycleDay day = CycleDayOf(cycle, first);
    JoinedDays days{first, lastStudyDay(cycle, day.cycleStart)};
    if (request.continueIntoNext) {
        days.nextFirst = day.cycleStart + cycle.length;
        days.nextLast = lastStudyDay(cycle, days.nextFirst);
    }
    return days;
}

} // namespace darvona
