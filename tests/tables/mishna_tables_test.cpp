/*
 * Checks the Mishna tables against a local list of all 63 tractates with their chapter and mishna
 * counts. The tests compare names, per-chapter counts and tractate totals, a few whole chapter
 * lists, the order texts as read back by readNameList and readNumberLists, and the summary tables,
 * whose totals differ from the chapter table in three tractates. Lookups by position throw
 * std::out_of_range outside the tables, while the order texts give empty strings.
 */
#include "tables/MishnaTables.h"

#include "tables/TableText.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace darvona {
namespace {

// The expected name, chapter count and mishna total of one tractate, listed by tractate number
// from 1.
struct TractateShape {
    const char* name;
    int chapters;
    int mishnayot;
};

// All 63 tractates in the order of the tractate selector.
const TractateShape kTractates[] = {
    {"ברכות", 9, 57},     {"פאה", 8, 69},       {"דמאי", 7, 53},     {"כלאים", 9, 77},
    {"שביעית", 10, 89},   {"תרומות", 11, 101},  {"מעשרות", 5, 40},   {"מעשר שני", 5, 57},
    {"חלה", 4, 38},       {"ערלה", 3, 35},      {"בכורים", 4, 39},   {"שבת", 24, 139},
    {"עירובין", 10, 96},  {"פסחים", 10, 89},    {"שקלים", 8, 52},    {"יומא", 8, 61},
    {"סוכה", 5, 53},      {"ביצה", 5, 42},      {"ראש השנה", 4, 35}, {"תענית", 4, 34},
    {"מגילה", 4, 33},     {"מועד קטן", 3, 24},  {"חגיגה", 3, 23},    {"יבמות", 16, 128},
    {"כתובות", 13, 111},  {"נדרים", 11, 90},    {"נזיר", 9, 60},     {"סוטה", 9, 67},
    {"גיטין", 9, 75},     {"קדושין", 4, 47},    {"בבא קמא", 10, 79}, {"בבא מציעא", 10, 101},
    {"בבא בתרא", 10, 86}, {"סנהדרין", 11, 71},  {"מכות", 3, 34},     {"שבועות", 8, 62},
    {"עדיות", 8, 74},     {"עבודה זרה", 5, 50}, {"אבות", 6, 108},    {"הוריות", 3, 20},
    {"זבחים", 14, 101},   {"מנחות", 13, 93},    {"חולין", 12, 74},   {"בכורות", 9, 73},
    {"ערכין", 9, 50},     {"תמורה", 7, 35},     {"כריתות", 6, 43},   {"מעילה", 6, 38},
    {"תמיד", 7, 34},      {"מדות", 5, 34},      {"קנים", 3, 15},     {"כלים", 30, 254},
    {"אהלות", 18, 134},   {"נגעים", 14, 115},   {"פרה", 12, 96},     {"טהרות", 10, 92},
    {"מקואות", 10, 71},   {"נדה", 10, 79},      {"מכשירין", 6, 54},  {"זבים", 5, 32},
    {"טבול יום", 4, 26},  {"ידים", 4, 22},      {"עוקצים", 3, 28},
};

TEST(MishnaTables, EveryTractateHasItsNameChaptersAndMishnayot) {
    ASSERT_EQ(MishnaTractateCount(), 63);
    int chapters = 0;
    int mishnayot = 0;
    for (int t = 1; t <= 63; ++t) {
        const TractateShape& row = kTractates[t - 1];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MishnaTractateName(t), row.name);
        // ASSERT ends the test here, since the chapter loop below relies on this count.
        ASSERT_EQ(MishnaChapterCount(t), row.chapters);
        int sum = 0;
        for (int chapter = 1; chapter <= row.chapters; ++chapter)
            sum += MishnayotInChapter(t, chapter);
        EXPECT_EQ(sum, row.mishnayot);
        EXPECT_EQ(MishnayotInTractate(t), row.mishnayot);
        chapters += row.chapters;
        mishnayot += sum;
    }
    // Across all tractates there are 525 chapters and 4192 mishnayot.
    EXPECT_EQ(chapters, 525);
    EXPECT_EQ(mishnayot, 4192);
}

TEST(MishnaTables, TellingChapterLists) {
    struct Row {
        int tractate;
        std::vector<int> chapters;
    };
    const Row rows[] = {
        {1, {5, 8, 6, 7, 5, 8, 5, 8, 5}},
        {2, {6, 8, 8, 11, 8, 11, 8, 9}},
        {10, {9, 17, 9}},
        // the division of the common editions: the two-brothers cases of יבמות 14 are nine
        // mishnayot, and אהלות 9 has sixteen
        {24, {4, 10, 10, 13, 6, 6, 6, 6, 6, 9, 7, 6, 13, 9, 10, 7}},
        {53, {8, 7, 7, 3, 7, 7, 6, 6, 16, 7, 9, 8, 6, 7, 10, 5, 5, 10}},
        {45, {4, 6, 5, 4, 6, 5, 5, 7, 8}},
        {63, {6, 10, 12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(MishnaTractateName(row.tractate));
        std::vector<int> chapters;
        // The list is rebuilt chapter by chapter, so a wrong chapter count shows up as a length
        // mismatch.
        for (int c = 1; c <= MishnaChapterCount(row.tractate); ++c)
            chapters.push_back(MishnayotInChapter(row.tractate, c));
        EXPECT_EQ(chapters, row.chapters);
    }
    EXPECT_EQ(MishnayotInChapter(11, 4), 5);  // בכורים keeps its fourth chapter
    EXPECT_EQ(MishnayotInChapter(39, 6), 11); // אבות keeps its sixth
}

TEST(MishnaTables, OrderLookups) {
    const char* names[] = {"זרעים", "מועד", "נשים", "נזיקין", "קדשים", "טהרות"};
    int flat = 0;
    for (int order = 1; order <= 6; ++order) {
        EXPECT_EQ(OrderName(order), names[order - 1]);
        // true gives the order's tractate names and false their chapter lists; both must have one
        // item per tractate.
        const std::vector<std::string> tractates = readNameList(OrderTractates(order, true));
        const auto chapterLists = readNumberLists(OrderTractates(order, false));
        ASSERT_EQ(tractates.size(), chapterLists.size());
        // ++flat numbers the tractates across the orders, so the texts must list them in tractate
        // order.
        for (const std::string& name : tractates)
            EXPECT_EQ(name, MishnaTractateName(++flat));
    }
    EXPECT_EQ(flat, 63);
    // The chapter text joins counts with "," and tractates with ";", here ברכות and then פאה, as
    // in the rows above.
    EXPECT_TRUE(OrderTractates(1, false).starts_with("5,8,6,7,5,8,5,8,5;6,8,8,11,8,11,8,9;"));
    // Orders outside 1 to 6 give empty strings instead of throwing.
    for (int order : {0, 7, -1}) {
        EXPECT_EQ(OrderName(order), "");
        EXPECT_EQ(OrderTractates(order, true), "");
        EXPECT_EQ(OrderTractates(order, false), "");
    }
}

// Each order holds the tractates of its names text; a limit to an order ends on its last one.
TEST(MishnaTables, OrderOfEveryTractate) {
    ASSERT_EQ(MishnaOrderCount(), 6);
    const int lastOfOrder[] = {11, 23, 30,
                               40, 51, 63}; // בכורים, חגיגה, קדושין, הוריות, קנים, עוקצים
    int tractate = 0;
    // tractate counts across the orders as the names texts list them, so each tractate's order
    // follows from which text lists it.
    for (int order = 1; order <= 6; ++order) {
        EXPECT_EQ(MishnaOrderLastTractate(order), lastOfOrder[order - 1]);
        for (const std::string& name : readNameList(OrderTractates(order, true))) {
            ++tractate;
            EXPECT_EQ(MishnaOrderOf(tractate), order) << name;
        }
    }
    EXPECT_THROW(MishnaOrderLastTractate(7), std::out_of_range);
    EXPECT_THROW(MishnaOrderOf(64), std::out_of_range);
}

// The summary tables differ from the chapter table only where they leave out בכורים 4, אבות 6
// and count ערכין as 45.
TEST(MishnaTables, SummaryTables) {
    // 4171 is 4192 less three differences: בכורים 39 - 34 = 5, אבות 108 - 97 = 11 and ערכין 50 -
    // 45 = 5, which come to 21 in all.
    const std::vector<int> orders = readNumberList(OrderTotalsTable());
    EXPECT_EQ(std::accumulate(orders.begin(), orders.end(), 0), 4171);
    const auto perOrder = readNumberLists(TractateTotalsTable());
    ASSERT_EQ(perOrder.size(), 6u);
    // t counts tractates across the per-order lists, so each total is compared with the tractate
    // of that number.
    int t = 0;
    for (std::size_t order = 0; order < perOrder.size(); ++order) {
        EXPECT_EQ(std::accumulate(perOrder[order].begin(), perOrder[order].end(), 0),
                  orders[order]);
        for (int total : perOrder[order]) {
            ++t;
            // Tractate 11 is בכורים without its fourth chapter of 5, tractate 39 is אבות without
            // its sixth chapter of 11, and tractate 45 is ערכין, counted as 45.
            const int expected = t == 11   ? 34
                                 : t == 39 ? 97
                                 : t == 45 ? 45
                                           : MishnayotInTractate(t);
            EXPECT_EQ(total, expected) << MishnaTractateName(t);
        }
    }
    EXPECT_EQ(t, 63);
}

TEST(MishnaTables, PositionsOutsideTheTableThrow) {
    // Tractates run from 1 to 63, and chapters from 1 to each tractate's count: ברכות has 9 and
    // עוקצים 3.
    EXPECT_THROW(MishnaTractateName(0), std::out_of_range);
    EXPECT_THROW(MishnaChapterCount(64), std::out_of_range);
    EXPECT_THROW(MishnayotInTractate(-3), std::out_of_range);
    EXPECT_THROW(MishnayotInChapter(1, 10), std::out_of_range);
    EXPECT_THROW(MishnayotInChapter(63, 0), std::out_of_range);
}

} // namespace
} // namespace darvona
