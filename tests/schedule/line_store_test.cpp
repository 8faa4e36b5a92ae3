#include "schedule/LineStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <tuple>

namespace darvona::test {
namespace {

// The store's lines in order, as texts of their own.
std::vector<std::string> texts(LineStore& store) {
    const auto& lines = store.lines();
    return {lines.begin(), lines.end()};
}

std::vector<std::string> stored(const std::vector<std::string>& lines) {
    LineStore store;
    for (const auto& line : lines)
        store.add(line);
    return texts(store);
}

// Lines handed over in one step, as a calculator's walk does.
void addBatch(LineStore& store, const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        store.addPending(line);
    store.commitPending();
}

TEST(LineStore, OrdersByDayTimeDurationThenText) {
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
    std::vector<std::string> reversed(expected.rbegin(), expected.rend());
    EXPECT_EQ(stored(reversed), expected);
}

TEST(LineStore, KeepsLongCaseEqualTextsInArrivalOrderAcrossBatches) {
    const std::string day = "739000|0480|0030|26/3/2032|ה|י\"ד ניסן|";
    LineStore store;
    addBatch(store, {day + "Talmud Bavli: Berakhot 2", day + "Talmud Bavli: Berakhot 3"});
    addBatch(store, {day + "TALMUD BAVLI: BERAKHOT 2"});
    addBatch(store, {day + "talmud bavli: berakhot 2", day + "Talmud Bavli: Berakhot 3"});
    EXPECT_EQ(texts(store), (std::vector<std::string>{
                                day + "Talmud Bavli: Berakhot 2", day + "TALMUD BAVLI: BERAKHOT 2",
                                day + "talmud bavli: berakhot 2", day + "Talmud Bavli: Berakhot 3",
                                day + "Talmud Bavli: Berakhot 3"}));
}

TEST(LineStore, ClearEmptiesAndLinesAddedLaterAreSortedToo) {
    LineStore store;
    store.add("2|0|0||||b");
    store.Clear();
    EXPECT_TRUE(store.empty());
    addBatch(store, {"3|0|0||||c", "1|0|0||||a"});
    store.add("2|0|0||||b");
    EXPECT_EQ(texts(store), (std::vector<std::string>{"1|0|0||||a", "2|0|0||||b", "3|0|0||||c"}));
}

TEST(LineStore, MergesBatchesStablyAndKeepsOrderAcrossReads) {
    LineStore store;
    addBatch(store, {"1|0|0||||b", "2|0|0||||Alef", "3|0|0||||x"});
    addBatch(store, {"2|0|0||||alef", "2|0|0||||a", "4|0|0||||y"});
    EXPECT_EQ(texts(store),
              (std::vector<std::string>{"1|0|0||||b", "2|0|0||||a", "2|0|0||||Alef",
                                        "2|0|0||||alef", "3|0|0||||x", "4|0|0||||y"}));
    addBatch(store, {"5|0|0||||z", "0|0|0||||first", "2|0|0||||ALEF"});
    EXPECT_EQ(store.size(), 9u);
    EXPECT_EQ(texts(store),
              (std::vector<std::string>{"0|0|0||||first", "1|0|0||||b", "2|0|0||||a",
                                        "2|0|0||||Alef", "2|0|0||||alef", "2|0|0||||ALEF",
                                        "3|0|0||||x", "4|0|0||||y", "5|0|0||||z"}));
}

// The plain order the store promises, written out independently of its merge: the three leading
// numbers, then the rest of the line byte by byte with ASCII letters folded.
struct PlainKey {
    std::uint64_t day, start, duration;
    std::string_view rest;
};

PlainKey plainKey(std::string_view line) {
    std::array<std::uint64_t, 3> numbers{};
    for (auto& number : numbers) {
        const auto bar = line.find('|');
        for (const char digit : line.substr(0, bar))
            number = number * 10 + static_cast<std::uint64_t>(digit - '0');
        line.remove_prefix(bar + 1);
    }
    return {numbers[0], numbers[1], numbers[2], line};
}

bool plainLess(const std::string& a, const std::string& b) {
    const PlainKey x = plainKey(a);
    const PlainKey y = plainKey(b);
    if (x.day != y.day || x.start != y.start || x.duration != y.duration)
        return std::tie(x.day, x.start, x.duration) < std::tie(y.day, y.start, y.duration);
    const auto fold = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : int{byte};
    };
    return std::lexicographical_compare(x.rest.begin(), x.rest.end(), y.rest.begin(), y.rest.end(),
                                        [&](char p, char q) { return fold(p) < fold(q); });
}

// Day lines crowded onto a few days and times, with texts that share long prefixes, differ in
// case only, are shorter or longer than 8 bytes, or hold zero bytes, bars and Hebrew.
class RandomLines {
  public:
    explicit RandomLines(std::uint32_t seed) : m_random(seed) {}

    std::string line() {
        std::string line = pick(kDays) + "|" + pick(kStarts) + "|" + pick(kDurations) + "|";
        if (chance(10))
            return line + text(); // fewer fields than a day line
        line += pick(kDates) + "|" + pick(kWeekdays) + "|" + pick(kHebrewDates) + "|";
        if (chance(2))
            line += pick(kPrefixes);
        return line + text();
    }

    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }
    bool chance(std::size_t oneIn) { return below(oneIn) == 0; }
    std::mt19937& engine() { return m_random; }

  private:
    template <std::size_t N> std::string pick(const std::array<std::string_view, N>& items) {
        return std::string(items[below(N)]);
    }

    std::string text() {
        std::string result;
        for (std::size_t n = below(12); n > 0; --n)
            result += pick(kPieces);
        return result;
    }

    // Numbers too large for any day line are ordered as well, if more slowly.
    static constexpr std::array<std::string_view, 7> kDays = {
        "739000", "739000", "0739000", "739001", "99999", "4294967295", "4294967296"};
    static constexpr std::array<std::string_view, 5> kStarts = {"0480", "0480", "480", "0000",
                                                                "65536"};
    static constexpr std::array<std::string_view, 3> kDurations = {"0030", "30", "0000"};
    static constexpr std::array<std::string_view, 3> kDates = {"26/3/2032", "26/3/2032",
                                                               "27/3/2032"};
    static constexpr std::array<std::string_view, 2> kWeekdays = {"ה", "ו"};
    static constexpr std::array<std::string_view, 2> kHebrewDates = {"י\"ד ניסן", ""};
    static constexpr std::array<std::string_view, 4> kPrefixes = {
        "Talmud Bavli: ", "TALMUD bavli: ", "תורה: בראשית ", "abcdefg"};
    static constexpr std::array<std::string_view, 12> kPieces = {
        "a", "A", "b", "B", "z", "Z", " ", "|", "א", "ת", "\x7f", std::string_view("\0", 1)};

    std::mt19937 m_random;
};

// Whatever batches the lines come in, and however often they are read in between, the store
// gives what a stable sort of all lines in arrival order gives.
TEST(LineStore, MergeAgreesWithAStableSortOfRandomLines) {
    RandomLines random(20231016); // fixed, so that a failure can be replayed
    for (int round = 0; round < 300; ++round) {
        LineStore store;
        std::vector<std::string> arrived;
        for (std::size_t batch = random.below(8); batch > 0; --batch) {
            std::vector<std::string> lines(random.below(40));
            for (auto& line : lines)
                line = random.line();
            // Calculators hand over lines mostly in order already.
            if (random.chance(2))
                std::stable_sort(lines.begin(), lines.end(), plainLess);
            arrived.insert(arrived.end(), lines.begin(), lines.end());
            if (random.chance(2)) {
                addBatch(store, lines);
            } else {
                for (const auto& line : lines)
                    store.add(line);
            }
            if (random.chance(4))
                store.lines();
        }
        std::stable_sort(arrived.begin(), arrived.end(), plainLess);
        ASSERT_EQ(texts(store), arrived) << "round " << round;
    }
}

TEST(LineStore, TagsFollowTheirLinesThroughMergesAndReads) {
    LineStore store;
    addBatch(store, {"1|0|0||||untagged", "3|0|0||||untagged"});
    store.setTag(7);
    addBatch(store, {"2|0|0||||seven", "4|0|0||||seven", "0|0|0||||seven"});
    store.setTag(9);
    store.add("3|0|0||||nine");
    store.add("1|0|0||||nine");
    const auto tagOf = [&](std::string_view line) {
        const auto& lines = store.lines();
        std::vector<LineStore::Tag> found;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line)
                found.push_back(store.tags()[i]);
        return found;
    };
    ASSERT_EQ(store.tags().size(), 7u);
    EXPECT_EQ(tagOf("0|0|0||||seven"), (std::vector<LineStore::Tag>{7}));
    EXPECT_EQ(tagOf("1|0|0||||untagged"), (std::vector<LineStore::Tag>{0}));
    EXPECT_EQ(tagOf("1|0|0||||nine"), (std::vector<LineStore::Tag>{9}));
    EXPECT_EQ(tagOf("4|0|0||||seven"), (std::vector<LineStore::Tag>{7}));

    // Lines read before are merged again with later ones, tags and all.
    store.setTag(11);
    addBatch(store, {"2|0|0||||eleven", "5|0|0||||eleven"});
    ASSERT_EQ(store.tags().size(), 9u);
    EXPECT_EQ(tagOf("2|0|0||||eleven"), (std::vector<LineStore::Tag>{11}));
    EXPECT_EQ(tagOf("2|0|0||||seven"), (std::vector<LineStore::Tag>{7}));
    EXPECT_EQ(tagOf("3|0|0||||nine"), (std::vector<LineStore::Tag>{9}));
    store.Clear();
    EXPECT_TRUE(store.tags().empty());
}

TEST(Split2List, AddsEveryPieceAsALine) {
    LineStore store;
    Split2List("", "\r\n", store);
    EXPECT_TRUE(store.empty());
    Split2List("1|0|0||||a\r\n1|0|0||||b\r\n", "\r\n", store);
    EXPECT_EQ(texts(store), (std::vector<std::string>{"", "1|0|0||||a", "1|0|0||||b"}));
}

TEST(LineStore, KeepsLinesLongerThanItsBlocks) {
    LineStore store;
    const std::string longLine = "2|0|0||||" + std::string(3 * 1024 * 1024, 'x');
    store.add("3|0|0||||after");
    store.add(longLine);
    store.add("1|0|0||||before");
    EXPECT_EQ(texts(store),
              (std::vector<std::string>{"1|0|0||||before", longLine, "3|0|0||||after"}));
}

TEST(LineStore, HoldsFarMoreThanShortIntegerLines) {
    LineStore store;
    constexpr int count = 100'000;
    for (int i = count; i > 0; --i)
        store.add(std::to_string(700000 + i) + "|0480|0030||||x");
    const auto& lines = store.lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(lines.front(), "700001|0480|0030||||x");
    EXPECT_EQ(lines.back(), std::to_string(700000 + count) + "|0480|0030||||x");
}

} // namespace
} // namespace darvona::test
