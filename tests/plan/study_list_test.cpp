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

} // namespace
} // namespace darvona
