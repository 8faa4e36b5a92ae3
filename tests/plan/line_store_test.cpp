/*
 * Checks LineStore's ordering of pipe-separated plan lines: by day number compared as a number,
 * then by time and duration, then by the rest of the text as case-folded bytes, with lines that
 * compare equal kept in arrival order. Lines come one at a time or in batches through addLines,
 * and each batch is merged into the stored order. Reading lines() in between does not stop later
 * lines from being merged in. Clear, Split2List and a count of lines too large for a 16-bit number
 * are covered too.
 */
#include "plan/LineStore.h"

#include <gtest/gtest.h>

namespace darvona::test {
namespace {

// Adds each line with its own call, so every line goes in separately.
std::vector<std::string> stored(std::vector<std::string> lines) {
    LineStore store;
    for (auto& line : lines)
        store.add(std::move(line));
    return store.lines();
}

TEST(LineStore, OrdersByDayTimeDurationThenText) {
    // The day is compared as a number, so 99999 comes before 731947 and 1000000 comes last, though
    // as text they would not; then time 0390 precedes 0420, duration 0015 precedes 0030, and the
    // text ignores case: a, B, c.
    const std::vector<std::string> expected = {
        "99999|0480|0030||||late day number width",
        "731947|0000|0000||||heading at midnight",
        "731947|0390|0030||||06:30",
        "731947|0420|0015||||07:00 short",
        "731947|0420|0030||||07:00 a",
        "731947|0420|0030||||07:00 B",
        "731947|0420|0030||||07:00 c",
        "731948|0000|0000||||next day",
        "1000000|0000|0000||||seven-digit day",
    };
    EXPECT_EQ(stored({expected[8], expected[6], expected[3], expected[0], expected[7], expected[5],
                      expected[2], expected[4], expected[1]}),
              expected);
}

TEST(LineStore, KeepsIdenticalAndCaseEqualLinesInArrivalOrder) {
    const std::vector<std::string> lines = {"731947|0480|0030||||Alef", "731947|0480|0030||||alef",
                                            "731947|0480|0030||||Alef", "731946|0480|0030||||x"};
    // Day 731946 goes first; the three lines equal apart from case keep the order they arrived in.
    const std::vector<std::string> expected = {lines[3], lines[0], lines[1], lines[2]};
    EXPECT_EQ(stored(lines), expected);
}

TEST(LineStore, HebrewTextComparesByItsBytes) {
    EXPECT_EQ(stored({"1|0|0||||ב", "1|0|0||||א"}),
              (std::vector<std::string>{"1|0|0||||א", "1|0|0||||ב"}));
}

// Lines of one day and time that differ only in their text, fed in reverse so that each is a
// run of its own and the merge alone puts them in order.
TEST(LineStore, OrdersTextsOfOneDayByFoldedBytes) {
    const std::string day = "739000|0480|0030|26/3/2032|ה|י\"ד ניסן|";
    // The text after the day is compared by case-folded bytes: "ab" with a trailing NUL is longer
    // and sorts after "ab" but before "abc"; "Zebra" follows "Apple"; a difference in a field
    // before the study text decides the order.
    const std::vector<std::string> expected = {
        day,
        day + "ab",
        day + std::string("ab\0", 3), // longer, though padded alike in a short prefix
        day + "abc",
        day + "Apple",
        day + "Long shared prefix 1",
        day + "long shared prefix 2",
        day + "LONG SHARED PREFIX 3",
        day + "Zebra", // after "apple" although 'Z' is below 'a' as a byte
        day + "תורה: בראשית א",
        day + "תורה: בראשית ב",
        // Different text before the study text decides, whatever the study text says.
        "739000|0480|0030|26/3/2032|ו|י\"ד ניסן|a",
        "739000|0480|0030|Zeta",
        "739000|0480|0030|zeta|",
    };
    // Reversed input makes each line its own run, so only the merge can put them in order.
    std::vector<std::string> reversed(expected.rbegin(), expected.rend());
    EXPECT_EQ(stored(reversed), expected);
}

TEST(LineStore, KeepsLongCaseEqualTextsInArrivalOrderAcrossBatches) {
    const std::string day = "739000|0480|0030|26/3/2032|ה|י\"ד ניסן|";
    LineStore store;
    store.addLines({day + "Talmud Bavli: Berakhot 2", day + "Talmud Bavli: Berakhot 3"});
    store.addLines({day + "TALMUD BAVLI: BERAKHOT 2"});
    store.addLines({day + "talmud bavli: berakhot 2", day + "Talmud Bavli: Berakhot 3"});
    EXPECT_EQ(store.lines(), (std::vector<std::string>{
                                 day + "Talmud Bavli: Berakhot 2", day + "TALMUD BAVLI: BERAKHOT 2",
                                 day + "talmud bavli: berakhot 2", day + "Talmud Bavli: Berakhot 3",
                                 day + "Talmud Bavli: Berakhot 3"}));
}

TEST(LineStore, ClearEmptiesAndLinesAddedLaterAreSortedToo) {
    LineStore store;
    store.add("2|0|0||||b");
    store.Clear();
    EXPECT_TRUE(store.empty());
    store.addLines({"3|0|0||||c", "1|0|0||||a"});
    store.add("2|0|0||||b");
    EXPECT_EQ(store.lines(), (std::vector<std::string>{"1|0|0||||a", "2|0|0||||b", "3|0|0||||c"}));
}

TEST(LineStore, MergesBatchesStablyAndKeepsOrderAcrossReads) {
    LineStore store;
    // Across batches "a" sorts before "Alef" although it arrived later, while "Alef" and "alef"
    // keep arrival order; a batch added after a read is merged in too, placing "ALEF" after them.
    store.addLines({"1|0|0||||b", "2|0|0||||Alef", "3|0|0||||x"});
    store.addLines({"2|0|0||||alef", "2|0|0||||a", "4|0|0||||y"});
    EXPECT_EQ(store.lines(),
              (std::vector<std::string>{"1|0|0||||b", "2|0|0||||a", "2|0|0||||Alef",
                                        "2|0|0||||alef", "3|0|0||||x", "4|0|0||||y"}));
    store.addLines({"5|0|0||||z", "0|0|0||||first", "2|0|0||||ALEF"});
    EXPECT_EQ(store.size(), 9u);
    EXPECT_EQ(store.lines(),
              (std::vector<std::string>{"0|0|0||||first", "1|0|0||||b", "2|0|0||||a",
                                        "2|0|0||||Alef", "2|0|0||||alef", "2|0|0||||ALEF",
                                        "3|0|0||||x", "4|0|0||||y", "5|0|0||||z"}));
}

TEST(Split2List, AddsEveryPieceAsALine) {
    LineStore store;
    // Empty input adds nothing; a text ending in the separator leaves an empty piece, which is
    // stored and sorts first.
    Split2List("", "\r\n", store);
    EXPECT_TRUE(store.empty());
    Split2List("1|0|0||||a\r\n1|0|0||||b\r\n", "\r\n", store);
    EXPECT_EQ(store.lines(), (std::vector<std::string>{"", "1|0|0||||a", "1|0|0||||b"}));
}

TEST(LineStore, HoldsFarMoreThanShortIntegerLines) {
    LineStore store;
    constexpr int count = 100'000;
    // 100,000 lines, more than a 16-bit count can hold, go in by descending day and come out
    // ascending.
    for (int i = count; i > 0; --i)
        store.add(std::to_string(700000 + i) + "|0480|0030||||x");
    const auto& lines = store.lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(lines.front(), "700001|0480|0030||||x");
    EXPECT_EQ(lines.back(), std::to_string(700000 + count) + "|0480|0030||||x");
}

} // namespace
} // namespace darvona::test
