/*
 * Tests the two Talmud walks: HishuvBavli gives whole folios a day and HishuvBavliAmud gives page
 * sides. Each check runs a walk into a fresh CalcRun and reads back either the shown texts or the
 * full day lines. The helpers look a tractate up by name and start the walk on 1 January 2005 from
 * a position inside that tractate. They can also end the walk with that tractate by passing its
 * number as the limit. The checks cover spans that cross tractates, each tractate's last page and
 * side count, and the dates of a daily cycle.
 */
#include "CalcFixture.h"

#include "calendar/GregorianCalendar.h"
#include "tables/BavliTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace darvona::test {
namespace {

// A linear search over the numbers 1 to BavliTractateCount(), comparing each name the table gives;
// the first match is returned.
int tractate(const std::string& name) {
    for (int t = 1; t <= BavliTractateCount(); ++t) {
        if (BavliTractateName(t) == name)
            return t;
    }
    // A misspelt name throws, so the test fails instead of getting a tractate number.
    throw std::out_of_range(name);
}

// limited passes the tractate's own number as the end limit. 0 lets the walk go on to the end of
// the Talmud, which is why the unlimited walk from ברכות ends at נדה.
std::vector<std::string> folios(const char* name, int position, int perDay, bool limited = false,
                                bool seferName = false) {
    CalcRun r;
    r.options.ChkSeferName = seferName;
    const int t = tractate(name);
    HishuvBavli(r.ctx, when("1/1/2005"), t, position, perDay, limited ? t : 0);
    return r.texts();
}

std::vector<std::string> sides(const char* name, int position, int perDay, bool limited = false) {
    CalcRun r;
    const int t = tractate(name);
    HishuvBavliAmud(r.ctx, when("1/1/2005"), t, position, perDay, limited ? t : 0);
    return r.texts();
}

// Position n is folio n + 1, so position 1 is ברכות ב'.
TEST(BavliWalk, ByFolio) {
    const auto oneADay = folios("ברכות", 1, 1);
    EXPECT_EQ(oneADay[0], "ברכות ב'");
    EXPECT_EQ(oneADay[1], "ברכות ג'");
    EXPECT_EQ(oneADay.size(), 2711u);
    EXPECT_EQ(oneADay.back(), "נדה ע\"ג");
    EXPECT_EQ(folios("ברכות", 1, 1, false, true)[0], "בבלי: ברכות ב'");
    const auto twoADay = folios("ברכות", 1, 2);
    EXPECT_EQ(twoADay[0], "ברכות ב' - ג'");
    EXPECT_EQ(twoADay[1], "ברכות ד' - ה'");
    // Position 62 is ס"ג, so three folios take ס"ג, ס"ד and the first folio of שבת.
    EXPECT_EQ(folios("ברכות", 62, 3)[0], "ברכות ס\"ג - שבת ב'");
    EXPECT_EQ(folios("נדה", 71, 3).back(), "נדה ע\"ב - ע\"ג");
    // מכות runs from ב' to כ"ד, 23 folios. That is four full days of five and a fifth day cut to
    // three.
    const auto makot = folios("מכות", 1, 5, true);
    ASSERT_EQ(makot.size(), 5u);
    EXPECT_EQ(makot.back(), "מכות כ\"ב - כ\"ד");
}

TEST(BavliWalk, ByPageSide) {
    const auto threeADay = sides("ברכות", 1, 3);
    EXPECT_EQ(threeADay[0], "ברכות ב' ע\"א - ג' ע\"א");
    EXPECT_EQ(threeADay[1], "ברכות ג' ע\"ב - ד' ע\"ב");
    // Odd positions are side א and position 2k is side ב of folio k + 1, so 124 is ס"ג ע"ב. ס"ד
    // ע"א closes ברכות, and the third side is שבת ב' ע"א.
    EXPECT_EQ(sides("ברכות", 124, 3)[0], "ברכות ס\"ג ע\"ב - שבת ב' ע\"א");
    // 125 sides: the tractate ends on side א of its last folio.
    EXPECT_EQ(sides("ברכות", 1, 1, true).back(), "ברכות ס\"ד ע\"א");
}

// The last page of every tractate in the Vilna pagination, which the folio table follows; the
// מעילה block runs on through קינים, תמיד and מדות.
TEST(BavliWalk, EveryTractateEndsOnItsLastPage) {
    struct Row {
        const char* tractate;
        const char* lastPage;
    };
    const Row rows[] = {
        {"ברכות", "ס\"ד ע\"א"},      {"שבת", "קנ\"ז ע\"ב"},      {"עירובין", "ק\"ה ע\"א"},
        {"פסחים", "קכ\"א ע\"ב"},     {"שקלים", "כ\"ב ע\"ב"},     {"יומא", "פ\"ח ע\"א"},
        {"סוכה", "נ\"ו ע\"ב"},       {"ביצה", "מ' ע\"ב"},        {"ראש השנה", "ל\"ה ע\"א"},
        {"תענית", "ל\"א ע\"א"},      {"מגילה", "ל\"ב ע\"א"},     {"מועד קטן", "כ\"ט ע\"א"},
        {"חגיגה", "כ\"ז ע\"א"},      {"יבמות", "קכ\"ב ע\"ב"},    {"כתובות", "קי\"ב ע\"ב"},
        {"נדרים", "צ\"א ע\"ב"},      {"נזיר", "ס\"ו ע\"ב"},      {"סוטה", "מ\"ט ע\"ב"},
        {"גיטין", "צ' ע\"ב"},        {"קידושין", "פ\"ב ע\"ב"},   {"בבא קמא", "קי\"ט ע\"ב"},
        {"בבא מציעא", "קי\"ט ע\"א"}, {"בבא בתרא", "קע\"ו ע\"ב"}, {"סנהדרין", "קי\"ג ע\"ב"},
        {"מכות", "כ\"ד ע\"ב"},       {"שבועות", "מ\"ט ע\"ב"},    {"עבודה זרה", "ע\"ו ע\"ב"},
        {"הוריות", "י\"ד ע\"א"},     {"זבחים", "ק\"כ ע\"ב"},     {"מנחות", "ק\"י ע\"א"},
        {"חולין", "קמ\"ב ע\"א"},     {"בכורות", "ס\"א ע\"א"},    {"ערכין", "ל\"ד ע\"א"},
        {"תמורה", "ל\"ד ע\"א"},      {"כריתות", "כ\"ח ע\"ב"},    {"מעילה", "ל\"ז ע\"ב"},
        {"נדה", "ע\"ג ע\"א"},
    };
    // Guards the table against a dropped or doubled row.
    ASSERT_EQ(std::size(rows), 37u);
    for (const Row& row : rows) {
        const auto texts = sides(row.tractate, 1, 1, true);
        EXPECT_EQ(texts.back(), std::string(row.tractate) + " " + row.lastPage);
        // A limited walk of one side a day writes one line per side, so its count must equal the
        // table's side count.
        EXPECT_EQ(static_cast<int>(texts.size()), BavliPageSideCount(tractate(row.tractate)));
    }
}

TEST(BavliWalk, StoredPageSidePositionsKeepTheirPages) {
    // Position 109 of סוכה, the end of the tractate in plans saved before, is still 56a; 56b
    // follows.
    EXPECT_EQ(sides("סוכה", 109, 1, true),
              (std::vector<std::string>{"סוכה נ\"ו ע\"א", "סוכה נ\"ו ע\"ב"}));
    // Position 71 is side א of folio 37; the second side that day is ל"ז ע"ב.
    EXPECT_EQ(sides("מעילה", 71, 2)[0], "מעילה ל\"ז ע\"א - ל\"ז ע\"ב");
    EXPECT_EQ(sides("ביצה", 1, 1)[0], "ביצה ב' ע\"א");
}

// The daily-page-side cycle that began with ברכות 2a on 16 October 2023: one side a day, every
// day, through the whole Talmud.
TEST(BavliWalk, DailyPageSideCycleFollowsThePagination) {
    CalcRun r;
    HishuvBavliAmud(r.ctx, when("16/10/2023"), 1, 1, 1, 0);
    const auto& lines = r.lines();
    // Run without a limit, one side a day from the start of ברכות.
    ASSERT_EQ(lines.size(), 5406u);
    const std::int32_t first = DateToDayNumber(16, 10, 2023);
    // One line per day with no gaps: each line's day number is the first day's number plus its
    // index.
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(SplitDayLine(lines[i]).dayNumber,
                  std::to_string(first + static_cast<std::int32_t>(i)));
    struct Day {
        const char* date;
        const char* page;
    };
    const Day days[] = {
        {"16/10/2023", "ברכות ב' ע\"א"}, {"5/2/2027", "סוכה נ\"ו ע\"ב"},
        {"6/2/2027", "ביצה ב' ע\"א"},    {"13/3/2038", "מעילה ל\"ז ע\"ב"},
        {"14/3/2038", "נדה ב' ע\"א"},    {"3/8/2038", "נדה ע\"ג ע\"א"},
    };
    for (const Day& day : days) {
        // Lines are found by their Gregorian date text, as SplitDayLine gives it.
        const auto found = std::find_if(lines.begin(), lines.end(), [&](std::string_view line) {
            return SplitDayLine(line).gregorianDate == day.date;
        });
        ASSERT_NE(found, lines.end()) << day.date;
        EXPECT_EQ(SplitDayLine(*found).text, day.page) << day.date;
    }
}

TEST(BavliWalk, PortionLongerThanATractateRunsOnThroughTheNextOnes) {
    // The last folio of מגילה, all of מועד קטן (28) and חגיגה (26), and two folios of יבמות.
    const auto texts = folios("מגילה", 31, 1 + 28 + 26 + 2);
    // 57 folios from position 31: a tractate passed over whole is named without pages.
    EXPECT_EQ(texts[0], "מגילה ל\"ב - מועד קטן - חגיגה - יבמות ג'");
    // rfind with position 0 tests for a prefix: the next day starts at יבמות ד'.
    EXPECT_EQ(texts[1].rfind("יבמות ד' - ", 0), 0u) << texts[1];
}

TEST(BavliWalk, DafYomiEndsWithItsCycle) {
    CalcRun r;
    HishuvBavli(r.ctx, when("2/3/2005"), 1, 1, 1, 0);
    const auto& lines = r.lines();
    ASSERT_EQ(lines.size(), 2711u);
    EXPECT_EQ(SplitDayLine(lines.back()).dayNumber, std::to_string(DateToDayNumber(2, 8, 2012)));
    EXPECT_EQ(SplitDayLine(lines.back()).gregorianDate, "2/8/2012");
}

} // namespace
} // namespace darvona::test
