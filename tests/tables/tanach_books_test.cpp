#include "tables/BookCollection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace darvona {
namespace {

struct BookShape {
    const BookCollection& (*collection)();
    int book;
    const char* name;
    int chapters;
    int verses;
};

// Chapters and verses of every book; the per-chapter values must add up to these.
const BookShape kBooks[] = {
    {TorahBooks, 1, "בראשית", 50, 1533},
    {TorahBooks, 2, "שמות", 40, 1210},
    {TorahBooks, 3, "ויקרא", 27, 859},
    {TorahBooks, 4, "במדבר", 36, 1288},
    {TorahBooks, 5, "דברים", 34, 956},
    {NeviimBooks, 1, "יהושע", 24, 656},
    {NeviimBooks, 2, "שופטים", 21, 618},
    {NeviimBooks, 3, "שמואל א ", 31, 811},
    {NeviimBooks, 4, "שמואל ב ", 24, 695},
    {NeviimBooks, 5, "מלכים א ", 22, 817},
    {NeviimBooks, 6, "מלכים ב ", 25, 719},
    {NeviimBooks, 7, "ישעיה", 66, 1291},
    {NeviimBooks, 8, "ירמיה", 52, 1364},
    {NeviimBooks, 9, "יחזקאל", 48, 1273},
    {NeviimBooks, 10, "הושע", 14, 197},
    {NeviimBooks, 11, "יואל", 4, 73},
    {NeviimBooks, 12, "עמוס", 9, 146},
    {NeviimBooks, 13, "עובדיה", 1, 21},
    {NeviimBooks, 14, "יונה", 4, 48},
    {NeviimBooks, 15, "מיכה", 7, 105},
    {NeviimBooks, 16, "נחום", 3, 47},
    {NeviimBooks, 17, "חבקוק", 3, 56},
    {NeviimBooks, 18, "צפניה", 3, 53},
    {NeviimBooks, 19, "חגי", 2, 38},
    {NeviimBooks, 20, "זכריה", 14, 211},
    {NeviimBooks, 21, "מלאכי", 3, 55},
    {KtuvimBooks, 1, "תהילים", 150, 2527},
    {KtuvimBooks, 2, "משלי", 31, 915},
    {KtuvimBooks, 3, "איוב", 42, 1070},
    {KtuvimBooks, 4, "שיר השירים", 8, 117},
    {KtuvimBooks, 5, "רות", 4, 85},
    {KtuvimBooks, 6, "איכה", 5, 154},
    {KtuvimBooks, 7, "קהלת", 12, 222},
    {KtuvimBooks, 8, "אסתר", 10, 167},
    {KtuvimBooks, 9, "דניאל", 12, 357},
    {KtuvimBooks, 10, "עזרא", 10, 280},
    {KtuvimBooks, 11, "נחמיה", 13, 405},
    {KtuvimBooks, 12, "דברי הימים א ", 29, 943},
    {KtuvimBooks, 13, "דברי הימים ב ", 36, 822},
};

TEST(TanachBooks, EveryBookHasItsNameChaptersAndVerses) {
    for (const BookShape& row : kBooks) {
        SCOPED_TRACE(row.name);
        const BookCollection& books = row.collection();
        EXPECT_EQ(books.bookName(row.book), row.name);
        ASSERT_EQ(books.chapterCount(row.book), row.chapters);
        int sum = 0;
        for (int chapter = 1; chapter <= row.chapters; ++chapter)
            sum += books.versesInChapter(row.book, chapter);
        EXPECT_EQ(sum, row.verses);
        EXPECT_EQ(books.versesInBook(row.book), row.verses);
    }
}

TEST(TanachBooks, CollectionTotals) {
    struct Total {
        const BookCollection& (*collection)();
        int books;
        int chapters;
        int verses;
    };
    for (const Total& total : {Total{TorahBooks, 5, 187, 5846}, Total{NeviimBooks, 21, 380, 9294},
                               Total{KtuvimBooks, 13, 362, 8064}}) {
        const BookCollection& books = total.collection();
        ASSERT_EQ(books.bookCount(), total.books);
        int chapters = 0;
        int verses = 0;
        for (int book = 1; book <= books.bookCount(); ++book) {
            chapters += books.chapterCount(book);
            verses += books.versesInBook(book);
        }
        EXPECT_EQ(chapters, total.chapters);
        EXPECT_EQ(verses, total.verses);
    }
}

TEST(TanachBooks, TellingChapters) {
    struct Chapter {
        const BookCollection& (*collection)();
        int book;
        int chapter;
        int verses;
    };
    const Chapter rows[] = {
        {TorahBooks, 2, 20, 23},  {TorahBooks, 5, 13, 19},  {TorahBooks, 4, 30, 17},
        {NeviimBooks, 1, 1, 18},  {NeviimBooks, 1, 2, 24},  {NeviimBooks, 1, 3, 17},
        {NeviimBooks, 1, 21, 43}, {NeviimBooks, 13, 1, 21}, {KtuvimBooks, 1, 119, 176},
        {KtuvimBooks, 1, 117, 2}, {KtuvimBooks, 6, 3, 66},  {KtuvimBooks, 8, 10, 3},
    };
    for (const Chapter& row : rows) {
        SCOPED_TRACE(row.collection().bookName(row.book) + std::to_string(row.chapter));
        EXPECT_EQ(row.collection().versesInChapter(row.book, row.chapter), row.verses);
    }
}

TEST(TanachBooks, ObadiahIsTheOnlySingleChapterBookAndPsalm117TheSmallestChapter) {
    for (auto* collection : {TorahBooks, NeviimBooks, KtuvimBooks}) {
        const BookCollection& books = collection();
        for (int book = 1; book <= books.bookCount(); ++book) {
            const bool obadiah = collection == NeviimBooks && book == 13;
            EXPECT_EQ(books.chapterCount(book) == 1, obadiah) << books.bookName(book);
            for (int chapter = 1; chapter <= books.chapterCount(book); ++chapter)
                EXPECT_GE(books.versesInChapter(book, chapter), 2) << books.bookName(book);
        }
    }
}

TEST(TanachBooks, PositionsOutsideTheTableThrow) {
    EXPECT_THROW(TorahBooks().bookName(0), std::out_of_range);
    EXPECT_THROW(TorahBooks().chapterCount(6), std::out_of_range);
    EXPECT_THROW(TorahBooks().versesInBook(-1), std::out_of_range);
    EXPECT_THROW(TorahBooks().versesInChapter(1, 0), std::out_of_range);
    EXPECT_THROW(TorahBooks().versesInChapter(1, 51), std::out_of_range);
    EXPECT_THROW(NeviimBooks().versesInChapter(13, 2), std::out_of_range);
    EXPECT_THROW(KtuvimBooks().versesInChapter(14, 1), std::out_of_range);
}

TEST(BookCollection, RefusesNamesAndVerseListsOfDifferentLength) {
    EXPECT_THROW(BookCollection({"a", "b"}, {{1, 2}}), std::invalid_argument);
}

} // namespace
} // namespace darvona
