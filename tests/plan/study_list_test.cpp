#include "plan/StudyList.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

// Rows told apart by their amount: a Kitzur Shulchan Aruch entry per letter, "a" studying one
// seif a day, "b" two and so on.
TypedEntry Row(char name) {
    return TypedEntry{{}, KitzurEntry{.amount = name - 'a' + 1}};
}

StudyList ListOf(std::string_view names) {
    StudyList list;
    for (const char name : names)
        list.append(Row(name));
    return list;
}

std::string order(const StudyList& list) {
    std::string names;
    for (int row = 0; row < list.ListCount(); ++row)
        names += static_cast<char>('a' + std::get<KitzurEntry>(list.entry(row).values).amount - 1);
    return names;
}

TEST(StudyList, RowsOutsideTheListAreRefused) {
    StudyList list;
    list.AddItem();
    EXPECT_EQ(list.entry(0), TypedEntry{});
    EXPECT_FALSE(list.entry(0).book());
    EXPECT_THROW(list.entry(1), std::out_of_range);
    EXPECT_THROW(list.sourceText(-1), std::out_of_range);
    EXPECT_THROW(list.replace(1, Row('a')), std::out_of_range);
    EXPECT_THROW(list.RemoveItem(1), std::out_of_range);
}

TEST(StudyList, RemoveKeepsOrderAndSelectionInsideTheList) {
    StudyList list = ListOf("abc");
    list.SelectIt(2);
    list.RemoveItem(1);
    EXPECT_EQ(order(list), "ac");
    EXPECT_EQ(list.ListIndex(), 1);

    list.SetListIndex(5); // not below ListCount: unchanged
    EXPECT_EQ(list.ListIndex(), 1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

// Moving a row shifts the rows between it and its new place; the selection stays on its row.
TEST(StudyList, MoveRowKeepsTheSelectionOnItsRow) {
    struct Case {
        int from, to, selected;
        const char* order;
        int selectedAfter;
    };
    const Case cases[] = {
        {0, 3, 0, "bcda", 3}, {3, 0, 3, "dabc", 0}, {1, 2, 2, "acbd", 1}, {2, 1, 1, "acbd", 2},
        {0, 2, 3, "bcad", 3}, {3, 1, 1, "adbc", 2}, {1, 1, 1, "abcd", 1},
    };
    for (const Case& c : cases) {
        StudyList list = ListOf("abcd");
        list.SelectIt(c.selected);
        list.moveRow(c.from, c.to);
        EXPECT_EQ(order(list), c.order) << c.from << " to " << c.to;
        EXPECT_EQ(list.ListIndex(), c.selectedAfter) << c.from << " to " << c.to;
    }
    StudyList list;
    list.AddItem();
    EXPECT_THROW(list.moveRow(0, 1), std::out_of_range);
    EXPECT_THROW(list.moveRow(-1, 0), std::out_of_range);
}

// The text an entry was read from goes with it when rows move, and goes when it changes; it is
// how the entry is stored, not part of the plan.
TEST(StudyList, AnEntryKeepsItsTextUntilItChanges) {
    StudyList list;
    list.append(Row('a'), "text of a");
    list.append(Row('b'), "text of b");
    list.moveRow(0, 1);
    EXPECT_EQ(list.sourceText(1), "text of a");
    list.replace(1, Row('a'));
    EXPECT_EQ(list.sourceText(1), "text of a");
    list.replace(1, Row('c'));
    EXPECT_EQ(list.sourceText(1), "");
    EXPECT_EQ(list.sourceText(0), "text of b");
    EXPECT_EQ(order(list), "bc");
    EXPECT_EQ(list, ListOf("bc"));
    EXPECT_NE(list, ListOf("cb"));
}

} // namespace
} // namespace darvona
