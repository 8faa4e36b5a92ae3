// Where each entry of a plan stands on a day, as the study list shows it.
#include "generation/EntryStatus.h"

#include "Schedules.h"
#include "calendar/GregorianCalendar.h"
#include "generation/Marking.h"
#include "plan/EntryIdentity.h"
#include "plan/PlanLinks.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

using test::when;

std::int32_t Day(int day, int month, int year) {
    return DateToDayNumber(day, month, year);
}

// Kitzur Shulchan Aruch from a siman to the end of the book, one seif a day, every day: from
// 1 January 2027, siman 220 on ends on 18 January and the last siman, 221, on 8 January.
TypedEntry Kitzur(int siman, std::string_view start = "1/1/2027") {
    return TypedEntry{when(start), KitzurEntry{siman, 1, 1}};
}

TEST(EntryStatus, EachStateOnAFixedDay) {
    const std::int32_t today = Day(15, 1, 2027);
    struct Row {
        TypedEntry entry;
        std::optional<std::int32_t> learnedThrough;
        EntryState state;
        int behindDays;
        std::optional<std::int32_t> last;
    };
    const Row rows[] = {
        {Kitzur(220), Day(10, 1, 2027), EntryState::Behind, 4, Day(18, 1, 2027)},
        {Kitzur(220), Day(14, 1, 2027), EntryState::OnTime, 0, Day(18, 1, 2027)},
        // Learned ahead of the plan: marked whole before its end.
        {Kitzur(220), Day(31, 1, 2027), EntryState::Learned, 0, Day(18, 1, 2027)},
        {Kitzur(221), Day(8, 1, 2027), EntryState::Learned, 0, Day(8, 1, 2027)},
        {Kitzur(220), std::nullopt, EntryState::OnTime, 0, Day(18, 1, 2027)},
        {Kitzur(220, "1/2/2027"), std::nullopt, EntryState::NotStarted, 0, Day(18, 2, 2027)},
        {Kitzur(221), std::nullopt, EntryState::Finished, 0, Day(8, 1, 2027)},
        // Marked, but not through its end, which is past: behind by every day unlearned.
        {Kitzur(221), Day(5, 1, 2027), EntryState::Behind, 3, Day(8, 1, 2027)},
        {TypedEntry{}, std::nullopt, EntryState::StudiesNothing, 0, std::nullopt},
    };
    StudyList list;
    for (const Row& row : rows) {
        list.append(row.entry);
        if (row.learnedThrough)
            MarkLearned(list, list.ListCount() - 1, row.learnedThrough);
    }
    const std::vector<EntryStatus> statuses = EntryStatuses(list, today);
    ASSERT_EQ(statuses.size(), std::size(rows));
    for (std::size_t at = 0; at < statuses.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(statuses[at].state, rows[at].state);
        EXPECT_EQ(statuses[at].behindDays, rows[at].behindDays);
        EXPECT_EQ(statuses[at].last, rows[at].last);
    }
}

// A follower starts and ends through the chain of links, and moves when what it follows changes.
TEST(EntryStatus, AFollowerStartsAndEndsThroughItsChain) {
    StudyList list;
    list.append(Kitzur(221));             // 1/1 to 8/1
    list.append(Kitzur(221, "1/6/2030")); // follows row 0: 9/1 to 16/1
    list.append(Kitzur(221, "1/6/2030")); // follows row 1: 17/1 to 24/1
    for (int row = 1; row < 3; ++row) {
        StoreIdentity(list, row - 1);
        TypedEntry follower = list.entry(row);
        follower.tracking.follows = IdentityOf(list.entry(row - 1));
        list.replace(row, follower);
    }
    std::vector<EntryStatus> statuses = EntryStatuses(list, Day(10, 1, 2027));
    EXPECT_EQ(statuses[1].start, Day(9, 1, 2027));
    EXPECT_EQ(statuses[2].last, Day(24, 1, 2027));
    EXPECT_EQ(statuses[0].state, EntryState::Finished);
    EXPECT_EQ(statuses[1].state, EntryState::OnTime);
    EXPECT_EQ(statuses[2].state, EntryState::NotStarted);

    TypedEntry longer = list.entry(0);
    longer.values = KitzurEntry{220, 1, 1}; // to 18/1
    list.replace(0, longer);
    statuses = EntryStatuses(list, Day(10, 1, 2027));
    EXPECT_EQ(statuses[1].start, Day(19, 1, 2027));
    EXPECT_EQ(statuses[2].last, Day(3, 2, 2027));
    EXPECT_EQ(statuses[1].state, EntryState::NotStarted);
}

} // namespace
} // namespace darvona
