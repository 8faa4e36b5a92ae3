/*
 * Parameterized tests run one study calculator on a fresh CalcRun and compare one of the texts it
 * produces with the expected text, and optionally how many texts there are. Each WalkCase holds a
 * callable that does the walk on the run's context. The tora, neviim, ktuvim and mishna helpers
 * build those callables and capture their arguments by value, so the cases can be listed as plain
 * values. ChkSeferName is set on the run's options before the walk runs. Two further tests check a
 * walk of one verse a day to the end of book 1, and that a bad start throws and leaves the store
 * empty.
 */
#include "CalcFixture.h"

#include "tables/MishnaTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace darvona::test {
namespace {

// Tractates are numbered from 1 to MishnaTractateCount(), and the name is found by a linear
// search. An unknown name throws out_of_range carrying that name, so a misspelt case fails instead
// of reaching the calculator with 0.
int tractate(const std::string& name) {
    for (int t = 1; t <= MishnaTractateCount(); ++t) {
        if (MishnaTractateName(t) == name)
            return t;
    }
    throw std::out_of_range(name);
}

struct WalkCase {
    const char* what;
    bool seferName;
    // Runs the whole calculation on the context it is given; the test reads the results afterwards
    // through the run's texts().
    std::function<void(CalcContext&)> walk;
    int line; // -1: the last line
    std::string text;
    int lineCount = 0; // 0: not checked
};

class VerseWalks : public testing::TestWithParam<WalkCase> {};

TEST_P(VerseWalks, GiveThePortionText) {
    const WalkCase& c = GetParam();
    CalcRun r;
    r.options.ChkSeferName = c.seferName;
    c.walk(r.ctx);
    const auto texts = r.texts();
    ASSERT_FALSE(texts.empty());
    // A negative line selects the last text: with 31 texts, -1 gives index 30. The ASSERT_LT stops
    // a case that asks past the end before it indexes the vector.
    const auto index = c.line < 0 ? texts.size() - 1 : static_cast<std::size_t>(c.line);
    ASSERT_LT(index, texts.size());
    EXPECT_EQ(texts[index], c.text);
    // A lineCount of 0 skips the count check, so cases that look at an early line need not know
    // how long the whole walk is.
    if (c.lineCount != 0) {
        EXPECT_EQ(static_cast<int>(texts.size()), c.lineCount);
    }
}

// Every helper starts on 1/1/2005. The end and parasha arguments default to 0 and are passed
// through unchanged, so a case names only what it sets.
auto tora(int sefer, int perek, int pasuk, int perDay, int endSefer = 0, int endPerek = 0,
          int endPasuk = 0, int parasha = 0) {
    return [=](CalcContext& ctx) {
        HishuvTora(ctx, when("1/1/2005"), sefer, perek, pasuk, perDay, endSefer, endPerek, endPasuk,
                   parasha);
    };
}

auto neviim(int sefer, int perek, int pasuk, int perDay, int endSefer = 0) {
    return [=](CalcContext& ctx) {
        HishuvNeviim(ctx, when("1/1/2005"), sefer, perek, pasuk, perDay, endSefer);
    };
}

auto ktuvim(int sefer, int perek, int pasuk, int perDay) {
    return [=](CalcContext& ctx) {
        HishuvKtuvim(ctx, when("1/1/2005"), sefer, perek, pasuk, perDay, 0);
    };
}

// The tractate lookup runs inside the lambda, so an unknown name throws while that case runs, not
// while the suite is being built. With limited set, the start tractate's own number is passed as
// the last argument; otherwise 0 is passed.
auto mishna(const char* name, int perek, int mishnaNumber, int perDay, bool limited = false) {
    return [=](CalcContext& ctx) {
        const int t = tractate(name);
        HishuvMishnaNEW(ctx, when("1/1/2005"), t, perek, mishnaNumber, perDay, limited ? t : 0);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Torah, VerseWalks,
    testing::Values(
        WalkCase{"first day", true, tora(1, 1, 1, 5), 0, "תורה: בראשית א';א'-ה'"},
        WalkCase{"second day", true, tora(1, 1, 1, 5), 1, "תורה: בראשית א';ו'-י'"},
        WalkCase{"into chapter 2", true, tora(1, 1, 1, 5), 6, "תורה: בראשית א';ל\"א - ב';ד'"},
        WalkCase{"into the next book", false, tora(1, 50, 24, 5), 0, "בראשית נ';כ\"ד - שמות א';ב'"},
        WalkCase{"weekly portion ends before 12:1", false, tora(1, 6, 9, 5, 1, 12, 1, 2), -1,
                 "בראשית י\"א;ל'-ל\"ב", 31},
        WalkCase{"weekly portion ends mid-chapter", false, tora(1, 1, 1, 5, 1, 6, 9, 1), -1,
                 "בראשית ו';ח'", 30},
        WalkCase{"last portion of a book runs to its end", false, tora(5, 33, 1, 5, 5, 99, 99, 11),
                 -1, "דברים ל\"ד;י\"ב", 9},
        WalkCase{"walk limited to the book", false, tora(1, 50, 24, 5, 1), -1,
                 "בראשית נ';כ\"ד-כ\"ו", 1},
        WalkCase{"end of the Torah", false, tora(5, 34, 10, 5), -1, "דברים ל\"ד;י'-י\"ב", 1},
        WalkCase{"one verse a day", false, tora(2, 1, 1, 1), 1, "שמות א';ב'"},
        WalkCase{"last verse of a chapter", false, tora(1, 1, 31, 2), 0,
                 "בראשית א';ל\"א - ב';א'"}));

INSTANTIATE_TEST_SUITE_P(
    Prophets, VerseWalks,
    testing::Values(
        WalkCase{"first day", true, neviim(1, 1, 1, 5), 0, "נביאים: יהושע א';א'-ה'"},
        WalkCase{"into the next book", false, neviim(1, 24, 31, 5), 0,
                 "יהושע כ\"ד;ל\"א - שופטים א';ב'"},
        WalkCase{"end of the Prophets", false, neviim(21, 3, 20, 5), -1, "מלאכי ג';כ'-כ\"ד", 1},
        WalkCase{"single-chapter book", false, neviim(13, 1, 1, 5, 13), -1, "עובדיה א';כ\"א", 5},
        WalkCase{"name with a trailing space", false, neviim(3, 1, 1, 5), 0, "שמואל א  א';א'-ה'"},
        WalkCase{"psalm into the next", false, ktuvim(1, 119, 170, 10), 0,
                 "תהילים קי\"ט;ק\"ע - ק\"כ;ג'"}));

INSTANTIATE_TEST_SUITE_P(
    Mishna, VerseWalks,
    testing::Values(WalkCase{"first day", false, mishna("ברכות", 1, 1, 2), 0, "ברכות א';א'-ב'"},
                    WalkCase{"into chapter 2", false, mishna("ברכות", 1, 1, 2), 2,
                             "ברכות א';ה' - ב';א'"},
                    WalkCase{"into the next tractate", false, mishna("ברכות", 9, 4, 3), 0,
                             "ברכות ט';ד' - פאה א';א'"},
                    WalkCase{"with the book name", true, mishna("ברכות", 9, 4, 3), 0,
                             "משנה: ברכות ט';ד' - פאה א';א'"},
                    WalkCase{"end of the Mishna", false, mishna("עוקצים", 3, 10, 5), -1,
                             "עוקצים ג';י'-י\"ב", 1},
                    WalkCase{"one a day through a tractate", false, mishna("מכות", 1, 1, 1, true),
                             -1, "מכות ג';ט\"ז", 34}));

// Starts at book 1, 1:1, with one verse a day and end book 1. Every text then names a single
// verse, so none may contain '-', which the texts use for a range.
TEST(VerseWalk, OneVerseADayNeverWritesAnEndText) {
    CalcRun r;
    HishuvTora(r.ctx, when("1/1/2005"), 1, 1, 1, 1, 1, 0, 0, 0);
    const auto texts = r.texts();
    EXPECT_EQ(texts.size(), 1533u); // the verses of Genesis
    for (const auto& text : texts)
        EXPECT_EQ(text.find('-'), std::string::npos) << text;
}

// Three bad starts: verse 32 of chapter 1, chapter 51, and 0 verses a day. Each must throw before
// anything is stored, so the store is still empty after all three.
TEST(VerseWalk, StartOutsideTheTablesIsRefused) {
    CalcRun r;
    EXPECT_THROW(tora(1, 1, 32, 5)(r.ctx), std::out_of_range);
    EXPECT_THROW(tora(1, 51, 1, 5)(r.ctx), std::out_of_range);
    EXPECT_THROW(tora(1, 1, 1, 0)(r.ctx), std::invalid_argument);
    EXPECT_TRUE(r.store.empty());
}

} // namespace
} // namespace darvona::test
