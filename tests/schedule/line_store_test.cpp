#include "schedule/DisplayText.h"
#include "schedule/LineStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

namespace darvona::test {
namespace {

// A line written "day|start|duration|text" for short; the label and kind are set apart.
ScheduleLine lineOf(std::string_view text, std::string_view label = {},
                    LineKind kind = LineKind::Study) {
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        const auto bar = text.find('|');
        number = std::stoi(std::string(text.substr(0, bar)));
        text.remove_prefix(bar + 1);
    }
    ScheduleLine line;
    line.day = numbers[0];
    line.startMinutes = static_cast<std::int16_t>(numbers[1]);
    line.durationMinutes = static_cast<std::int16_t>(numbers[2]);
    line.kind = kind;
    line.label = label;
    line.text = text;
    return line;
}

std::string shortText(const ScheduleLine& line, bool withLabels) {
    std::string text = std::to_string(line.day) + "|" + std::to_string(line.startMinutes) + "|" +
                       std::to_string(line.durationMinutes) + "|";
    DisplayText(line, withLabels).appendTo(text);
    return text;
}

// The store's lines in order, written short.
std::vector<std::string> texts(LineStore& store, bool withLabels = false) {
    std::vector<std::string> result;
    const LineStore::Ordered& lines = store.ordered(withLabels);
    for (std::size_t i = 0; i < lines.size(); ++i)
        result.push_back(shortText(lines[i], withLabels));
    return result;
}

std::vector<std::string> stored(const std::vector<std::string>& lines) {
    LineStore store;
    for (const auto& line : lines)
        store.add(lineOf(line));
    return texts(store);
}

// Lines handed over in one step, as a calculator's walk does.
void addBatch(LineStore& store, const std::vector<std::string>& lines,
              std::string_view label = {}) {
    for (const auto& line : lines)
        store.addPending(lineOf(line, label));
    store.commitPending();
}

TEST(LineStore, OrdersByDayTimeDurationThenText) {
    const std::vector<std::string> expected = {
        "99999|480|30|early day",      "731947|0|0|heading at midnight",
        "731947|390|30|06:30",         "731947|420|15|07:00 short",
        "731947|420|30|07:00 a",       "731947|420|30|07:00 B",
        "731947|420|30|07:00 c",       "731948|0|0|next day",
        "1000000|0|0|seven-digit day",
    };
    EXPECT_EQ(stored({expected[8], expected[6], expected[3], expected[0], expected[7], expected[5],
                      expected[2], expected[4], expected[1]}),
              expected);
    // Hebrew text compares by its UTF-8 bytes.
    EXPECT_EQ(stored({"1|0|0|ב", "1|0|0|א"}), (std::vector<std::string>{"1|0|0|א", "1|0|0|ב"}));
}

TEST(LineStore, KeepsIdenticalAndCaseEqualLinesInArrivalOrder) {
    LineStore store;
    for (const auto& [text, row] : {std::pair{"5|480|30|Alef", 0}, std::pair{"5|480|30|alef", 1},
                                    std::pair{"5|480|30|Alef", 2}, std::pair{"4|480|30|x", 3}}) {
        store.setEntry(100 + static_cast<std::uint64_t>(row), row);
        store.add(lineOf(text));
    }
    const LineStore::Ordered& lines = store.ordered(false);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::int32_t> rows;
    for (std::size_t i = 0; i < lines.size(); ++i)
        rows.push_back(lines[i].row);
    EXPECT_EQ(rows, (std::vector<std::int32_t>{3, 0, 1, 2}));
    EXPECT_EQ(lines[0].entry, 103u);
}

// The label counts in the order only when the schedule shows it: lines of one day and time are
// ordered by the text the reader sees.
TEST(LineStore, OrdersByTheLabelsOnlyWhenTheyAreShown) {
    LineStore store;
    addBatch(store, {"1|480|30|ב"}, "א: ");
    addBatch(store, {"1|480|30|א"}, "ב: ");
    EXPECT_EQ(texts(store, true), (std::vector<std::string>{"1|480|30|א: ב", "1|480|30|ב: א"}));
    EXPECT_EQ(texts(store, false), (std::vector<std::string>{"1|480|30|א", "1|480|30|ב"}));
}

TEST(LineStore, ReviewLinesShowTheReviewWordAfterTheLabel) {
    LineStore store;
    store.add(lineOf("1|480|30|span", "תורה: ", LineKind::Review));
    EXPECT_EQ(texts(store, true), (std::vector<std::string>{"1|480|30|תורה: חזרה: span"}));
    EXPECT_EQ(store.ordered(true)[0].kind, LineKind::Review);
}

TEST(LineStore, ClearEmptiesAndLinesAddedLaterAreOrderedToo) {
    LineStore store;
    addBatch(store, {"2|0|0|a", "1|0|0|b"});
    EXPECT_EQ(texts(store), (std::vector<std::string>{"1|0|0|b", "2|0|0|a"}));
    store.add(lineOf("0|0|0|first"));
    EXPECT_EQ(texts(store), (std::vector<std::string>{"0|0|0|first", "1|0|0|b", "2|0|0|a"}));
    store.Clear();
    EXPECT_TRUE(store.empty());
    EXPECT_TRUE(store.ordered(false).empty());
}

TEST(LineStore, DroppedLinesNeverArrive) {
    LineStore store;
    store.addPending(lineOf("1|0|0|dropped"));
    store.dropPending();
    store.add(lineOf("2|0|0|kept"));
    EXPECT_EQ(texts(store), (std::vector<std::string>{"2|0|0|kept"}));
}

// The order the store promises, written out independently of its merge.
struct Arrived {
    ScheduleLine line; // its label and text are set where it is used: these strings move
    std::string label, text;

    ScheduleLine whole() const {
        ScheduleLine l = line;
        l.label = label;
        l.text = text;
        return l;
    }
};

bool plainLess(const Arrived& a, const Arrived& b, bool withLabels) {
    const auto key = [](const ScheduleLine& l) {
        return std::tuple(l.day, l.startMinutes, l.durationMinutes);
    };
    if (key(a.line) != key(b.line))
        return key(a.line) < key(b.line);
    std::string x, y;
    DisplayText(a.whole(), withLabels).appendTo(x);
    DisplayText(b.whole(), withLabels).appendTo(y);
    const auto fold = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : int{byte};
    };
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [&](char p, char q) { return fold(p) < fold(q); });
}

// Lines crowded onto a few days and times, with texts and labels that share long prefixes,
// differ in case only, are shorter or longer than 8 bytes, or hold zero bytes and Hebrew.
class RandomLines {
  public:
    explicit RandomLines(std::uint32_t seed) : m_random(seed) {}

    Arrived line(std::string_view label) {
        Arrived a;
        a.label = label;
        for (std::size_t n = below(12); n > 0; --n)
            a.text += kPieces[below(kPieces.size())];
        a.line.day = 739000 + static_cast<std::int32_t>(below(2));
        a.line.startMinutes = static_cast<std::int16_t>(below(2) * 480);
        a.line.durationMinutes = static_cast<std::int16_t>(below(2) * 30);
        a.line.kind = chance(5) ? LineKind::Review : LineKind::Study;
        return a;
    }
    std::string_view label() { return kLabels[below(kLabels.size())]; }

    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }
    bool chance(std::size_t oneIn) { return below(oneIn) == 0; }

  private:
    static constexpr std::array<std::string_view, 4> kLabels = {
        "", "Talmud Bavli: ", "TALMUD bavli: ", "תורה: "};
    static constexpr std::array<std::string_view, 11> kPieces = {
        "a", "A", "b", "B", "z", "Z", " ", "א", "ת", "\x7f", std::string_view("\0", 1)};

    std::mt19937 m_random;
};

// Whatever batches the lines come in, and however often they are read in between, the store
// gives what a stable sort of all lines in arrival order gives, with and without the labels.
TEST(LineStore, MergeAgreesWithAStableSortOfRandomLines) {
    RandomLines random(20231016); // fixed, so that a failure can be replayed
    for (int round = 0; round < 300; ++round) {
        LineStore store;
        std::vector<Arrived> arrived;
        for (std::size_t batch = random.below(8); batch > 0; --batch) {
            const std::string_view label = random.label();
            std::vector<Arrived> lines(random.below(40));
            for (auto& line : lines)
                line = random.line(label);
            // Calculators hand over lines mostly in order already.
            if (random.chance(2))
                std::stable_sort(
                    lines.begin(), lines.end(),
                    [](const Arrived& a, const Arrived& b) { return plainLess(a, b, false); });
            for (const Arrived& line : lines) {
                store.addPending(line.whole());
                if (random.chance(3))
                    store.commitPending();
            }
            store.commitPending();
            arrived.insert(arrived.end(), lines.begin(), lines.end());
            if (random.chance(4))
                store.ordered(random.chance(2));
        }
        for (const bool withLabels : {false, true}) {
            std::vector<Arrived> expected = arrived;
            std::stable_sort(expected.begin(), expected.end(),
                             [withLabels](const Arrived& a, const Arrived& b) {
                                 return plainLess(a, b, withLabels);
                             });
            std::vector<std::string> want;
            for (const Arrived& a : expected)
                want.push_back(shortText(a.whole(), withLabels));
            ASSERT_EQ(texts(store, withLabels), want) << "round " << round;
        }
    }
}

// The prefix that settles most comparisons folds each byte as the full comparison does: ASCII
// capitals only, never a byte of a longer UTF-8 character whose low bits look like one.
TEST(LineStore, TextPrefixFoldsEveryByteAsTheComparisonDoes) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(9, static_cast<char>(byte));
        ScheduleLine line;
        line.text = text;
        const DisplayText shown(line, false);
        const std::uint64_t prefix = shown.foldedPrefix();
        const int folded = byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
        for (int at = 0; at < 8; ++at)
            ASSERT_EQ(prefix >> (8 * at) & 0xFF, static_cast<std::uint64_t>(folded)) << byte;
        // A shorter text is padded with zero bytes, which sort first.
        ScheduleLine shorter;
        shorter.text = std::string_view(text).substr(0, 3);
        EXPECT_EQ(DisplayText(shorter, false).foldedPrefix(), prefix >> 40 << 40) << byte;
    }
}

TEST(LineStore, KeepsTextsLongerThanItsBlocks) {
    LineStore store;
    const std::string longText(3 * 1024 * 1024, 'x');
    store.add(lineOf("3|0|0|after"));
    ScheduleLine longLine = lineOf("2|0|0|");
    longLine.text = longText;
    store.add(longLine);
    store.add(lineOf("1|0|0|before"));
    EXPECT_EQ(texts(store),
              (std::vector<std::string>{"1|0|0|before", "2|0|0|" + longText, "3|0|0|after"}));
}

TEST(LineStore, HoldsFarMoreThanShortIntegerLines) {
    LineStore store;
    constexpr int count = 100'000;
    for (int i = count; i > 0; --i)
        store.add(lineOf(std::to_string(700000 + i) + "|480|30|x"));
    const LineStore::Ordered& lines = store.ordered(false);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(lines[0].day, 700001);
    EXPECT_EQ(lines.back().day, 700000 + count);
}

} // namespace
} // namespace darvona::test
