/*
 * Checks entry identities and follow links in a StudyList. An identity is derived from the entry
 * until StoreIdentity fixes it, and identical entries get distinct identities once stored. A
 * follows link resolves to the last row holding the identity, and CheckLinks reports a link to no
 * entry as a PlanError. Kitzur builds a Kitzur entry for a siman with a start day.
 */
#include "plan/PlanLinks.h"

#include "errors/PlanError.h"
#include "plan/EntryIdentity.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TypedEntry Kitzur(int siman, std::int32_t start = 739252) {
    TypedEntry entry{{}, KitzurEntry{.siman = siman}, {}};
    entry.schedule.startDay = start;
    return entry;
}

TEST(PlanLinks, StoringAnIdentityKeepsTheDerivedOneUnlessATwinHasIt) {
    StudyList list;
    list.append(Kitzur(1));
    list.append(Kitzur(2));
    list.append(Kitzur(1)); // the twin of row 0
    const std::uint64_t derived = EntryIdentity(list.entry(0));
    // An entry with no stored identity reports the derived one, so the twin at row 2 shares row
    // 0's identity.
    ASSERT_EQ(IdentityOf(list.entry(2)), derived);

    // Stored, it stays through a change of what the identity was derived from.
    StoreIdentity(list, 1);
    const std::uint64_t second = IdentityOf(list.entry(1));
    EXPECT_EQ(second, EntryIdentity(Kitzur(2)));
    TypedEntry moved = list.entry(1);
    moved.schedule.startDay += 10;
    list.replace(1, moved);
    // Once stored, the identity stays though the start day it was derived from changes.
    EXPECT_EQ(IdentityOf(list.entry(1)), second);

    // The later of two identical entries gets a fresh identity, whichever is stored first.
    StudyList laterFirst = list;
    // In a copy, storing row 2 first still leaves the derived identity with row 0 and gives row 2
    // another.
    StoreIdentity(laterFirst, 2);
    EXPECT_EQ(IdentityOf(laterFirst.entry(0)), derived);
    EXPECT_NE(IdentityOf(laterFirst.entry(2)), derived);
    StoreIdentity(list, 0);
    EXPECT_EQ(list.entry(0).tracking.identity, derived);
    EXPECT_NE(IdentityOf(list.entry(2)), derived);
    EXPECT_NE(IdentityOf(list.entry(2)), second);
}

TEST(PlanLinks, ALinkToASharedIdentityFollowsTheLastRowWithIt) {
    StudyList list;
    for (const int siman : {1, 2, 3, 4})
        list.append(Kitzur(siman));
    const auto set = [&](int row, auto change) {
        TypedEntry entry = list.entry(row);
        change(entry.tracking);
        list.replace(row, entry);
    };
    set(0, [](EntryTracking& t) { t.identity = 7; });
    set(2, [](EntryTracking& t) { t.identity = 7; }); // a continuation of row 0
    set(3, [](EntryTracking& t) { t.follows = 7; });
    // Row 3 follows identity 7, which rows 0 and 2 share, and the link resolves to the later one,
    // row 2.
    EXPECT_EQ(FollowedRow(list, 3), 2);
    EXPECT_EQ(FollowedRow(list, 1), std::nullopt);
    EXPECT_EQ(ReplanCounts(list), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_NO_THROW(CheckLinks(list));

    set(1, [](EntryTracking& t) { t.follows = 8; });
    int bad = -1;
    try {
        CheckLinks(list, &bad);
        ADD_FAILURE() << "a link to no entry";
    } catch (const PlanError& e) {
        EXPECT_EQ(e.code(), ErrorCode::FollowsMissing);
        // The values are the row counted from one and the identity as sixteen hex digits, and bad
        // receives row 1.
        EXPECT_EQ(e.values(), (std::vector<std::string>{"2", "0000000000000008"}));
    }
    EXPECT_EQ(bad, 1);
}

TEST(PlanLinks, FreshIdentitiesAreNotInUse) {
    StudyList list;
    list.append(Kitzur(1));
    const std::uint64_t fresh = FreshIdentity(list);
    EXPECT_NE(fresh, IdentityOf(list.entry(0)));
    EXPECT_NE(fresh, FreshIdentity(list));
}

} // namespace
} // namespace darvona
