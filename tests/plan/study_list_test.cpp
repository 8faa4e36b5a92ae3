#include "plan/StudyList.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TEST(StudyList, OutOfRangeReadsAsEmptyText) {
    StudyList list;
    EXPECT_EQ(list.List(0, 1), "");
    list.AddItem();
    list.SetList(0, 4, "נביאים");
    EXPECT_EQ(list.List(0, 4), "נביאים");
    EXPECT_EQ(list.List(0, 10), "");
    EXPECT_EQ(list.List(0, StudyEntry::kFieldCount + 1), "");
    EXPECT_EQ(list.List(1, 4), "");
    EXPECT_THROW(list.SetList(1, 1, "x"), std::out_of_range);
    EXPECT_THROW(list.SetList(0, StudyEntry::kFieldCount + 1, "x"), std::out_of_range);
}

TEST(StudyList, RemoveKeepsOrderAndSelectionInsideTheList) {
    StudyList list;
    for (const char* name : {"a", "b", "c"}) {
        list.AddItem();
        list.SetList(list.ListCount() - 1, 1, name);
    }
    list.SelectIt(2);
    list.RemoveItem(1);
    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0, 1), "a");
    EXPECT_EQ(list.List(1, 1), "c");
    EXPECT_EQ(list.ListIndex(), 1);

    list.SetListIndex(5); // not below ListCount: unchanged
    EXPECT_EQ(list.ListIndex(), 1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

std::string order(const StudyList& list) {
    std::string names;
    for (int row = 0; row < list.ListCount(); ++row)
        names += list.List(row, 1);
    return names;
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
        StudyList list;
        for (const char* name : {"a", "b", "c", "d"}) {
            list.AddItem();
            list.SetList(list.ListCount() - 1, 1, name);
        }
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

} // namespace
} // namespace darvona
