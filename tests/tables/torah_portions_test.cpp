#include "tables/TorahPortions.h"

#include "tables/BookCollection.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace darvona {
namespace {

TEST(TorahPortions, FiftyFourPortionsInReadingOrder) {
    const int counts[] = {12, 11, 10, 10, 11};
    for (int book = 1; book <= 5; ++book)
        EXPECT_EQ(PortionCount(book), counts[book - 1]);
    EXPECT_EQ(PortionName(1, 1), "בראשית");
    EXPECT_EQ(PortionName(1, 3), "לך לך");
    EXPECT_EQ(PortionName(2, 11), "פקודי");
    EXPECT_EQ(PortionName(5, 11), "וזאת הברכה");
}

// The reading calendar numbers the portions through the five books.
TEST(TorahPortions, ReadingOrderNumbers) {
    struct Row {
        int number;
        BookPortion place;
        const char* name;
    };
    const Row rows[] = {{1, {1, 1}, "בראשית"},   {12, {1, 12}, "ויחי"},      {13, {2, 1}, "שמות"},
                        {23, {2, 11}, "פקודי"},  {24, {3, 1}, "ויקרא"},      {44, {5, 1}, "דברים"},
                        {53, {5, 10}, "האזינו"}, {54, {5, 11}, "וזאת הברכה"}};
    for (const Row& row : rows) {
        EXPECT_EQ(PortionInReadingOrder(row.number), row.place) << row.number;
        EXPECT_EQ(PortionName(row.place.book, row.place.portion), row.name);
    }
    EXPECT_THROW(PortionInReadingOrder(0), std::out_of_range);
    EXPECT_THROW(PortionInReadingOrder(55), std::out_of_range);
}

TEST(TorahPortions, StartAndExclusiveEnd) {
    struct Row {
        int book;
        int portion;
        VersePoint start;
        VersePoint end;
    };
    const Row rows[] = {
        {1, 1, {1, 1}, {6, 9}},    {1, 6, {25, 19}, {28, 10}}, {1, 12, {47, 28}, {99, 99}},
        {4, 7, {22, 2}, {25, 10}}, {5, 11, {33, 1}, {99, 99}}, {5, 2, {3, 23}, {7, 12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(PortionName(row.book, row.portion));
        EXPECT_EQ(PortionStart(row.book, row.portion), row.start);
        EXPECT_EQ(PortionEnd(row.book, row.portion), row.end);
    }
}

// Every portion starts on a verse of its book and after the previous portion: the Torah walk
// stops at a portion's end by comparing verses.
TEST(TorahPortions, PortionsTileEachBook) {
    const BookCollection& books = TorahBooks();
    for (int book = 1; book <= 5; ++book) {
        EXPECT_EQ(PortionStart(book, 1), (VersePoint{1, 1}));
        for (int portion = 1; portion <= PortionCount(book); ++portion) {
            const VersePoint start = PortionStart(book, portion);
            ASSERT_LE(start.chapter, books.chapterCount(book));
            ASSERT_LE(start.verse, books.versesInChapter(book, start.chapter));
            if (portion < PortionCount(book)) {
                const VersePoint end = PortionStart(book, portion + 1);
                EXPECT_TRUE(start.chapter < end.chapter ||
                            (start.chapter == end.chapter && start.verse < end.verse));
            }
        }
    }
}

TEST(TorahPortions, PositionsOutsideTheTableThrow) {
    EXPECT_THROW(PortionCount(0), std::out_of_range);
    EXPECT_THROW(PortionCount(6), std::out_of_range);
    EXPECT_THROW(PortionName(1, 13), std::out_of_range);
    EXPECT_THROW(PortionStart(3, 0), std::out_of_range);
    EXPECT_THROW(PortionEnd(5, 12), std::out_of_range);
}

} // namespace
} // namespace darvona
