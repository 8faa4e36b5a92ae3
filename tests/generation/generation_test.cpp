/*
 * Checks that stored plan entries produce the right study lines. Entries are decoded with
 * ReadEntry into a StudyList, GenerateLines runs each entry's calculator into a LineStore, and the
 * lines are compared as day-line text. The main test matches every entry's output against a direct
 * calculator call with the expected arguments, so the decoding of stored fields is checked along
 * with the output. Further tests cover order limits, generating only some days, weekly patterns
 * with a review day, entries without a calculator, the per-row callback, stop requests and the
 * cut-off at 31/12/9999.
 */
#include "generation/Generation.h"

#include "DayLines.h"
#include "Schedules.h"
#include "StoredEntries.h"
#include "calculators/Calculators.h"
#include "format/EntryCodec.h"
#include "format/ScheduleWriter.h"
#include "plan/Books.h"
#include "tables/TorahPortions.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace darvona {
using test::DayLineText;
using test::DayLineTexts;
namespace {

using namespace test;

// Direct calls start on this date; the start stored in the fixture entries must match it for the
// two outputs to compare equal.
constexpr const char* kDate = "1/1/2005";

StudyList ListOf(std::initializer_list<StudyEntry> entries) {
    StudyList list;
    for (const StudyEntry& entry : entries)
        list.append(ReadEntry(entry, list.ListCount()));
    return list;
}

// If the run gives no store, the test fails here and an empty vector is returned, so the caller's
// comparisons still run.
std::vector<std::string> Generate(const StudyList& list) {
    std::optional<LineStore> store = GenerateLines(list, RunContext{});
    EXPECT_TRUE(store);
    if (!store)
        return {};
    return DayLineTexts(*store, OutputOptions{});
}

// The calculator gets a fresh store and a default run context, and its lines are rendered with the
// same default options as in Generate. That way the two sides differ only in how the arguments
// were chosen.
std::vector<std::string> Direct(const std::function<void(CalcContext&)>& call) {
    LineStore store;
    const RunContext run;
    CalcContext ctx{store, run};
    call(ctx);
    return DayLineTexts(store, OutputOptions{});
}

TEST(GenerationTest, EntriesReachTheirCalculatorWithTheRightArguments) {
    struct Case {
        const char* name;
        StudyEntry entry;
        std::function<void(CalcContext&)> direct;
    };
    // The last portion of book 5 ends at 99:99, meaning the end of the book, while the one before
    // it ends at the verse where the last begins.
    const int lastPortion = PortionCount(5);
    const VersePoint last = PortionStart(5, lastPortion);
    const VersePoint secondLast = PortionStart(5, lastPortion - 1);
    // Each case pairs a stored entry, made by setting fields of a fixture with With, with the
    // exact calculator call it must produce.
    const Case cases[] = {
        {"Torah verses, whole Torah", With(kTorah, 8, "40"),
         [](CalcContext& c) { HishuvTora(c, when(kDate), 1, 1, 1, 40, 0, 0, 0, 0); }},
        {"Torah verses, limited to the book", With(With(kTorah, 9, "2"), 5, "3"),
         [](CalcContext& c) { HishuvTora(c, when(kDate), 3, 1, 1, 5, 3, 0, 0, 0); }},
        {"Torah, the book's last portion ends at 99:99",
         With(kTorahPortion, 10, std::to_string(lastPortion)),
         [&](CalcContext& c) {
             HishuvTora(c, when(kDate), 5, last.chapter, last.verse, 7, 5, 99, 99, lastPortion);
         }},
        {"Torah, the second-to-last portion ends where the last begins",
         With(kTorahPortion, 10, std::to_string(lastPortion - 1)),
         [&](CalcContext& c) {
             HishuvTora(c, when(kDate), 5, secondLast.chapter, secondLast.verse, 7, 5, last.chapter,
                        last.verse, lastPortion - 1);
         }},
        {"Torah chapters limited to the portion's book", With(kTorahPortion, 11, "2"),
         [](CalcContext& c) { HishuvPerekTora(c, when(kDate), 5, 1, 7, 5); }},
        {"Torah, the week's portion whatever the start, amount and unit",
         With(With(kTorah, 9, "4"), 11, "2"),
         [](CalcContext& c) { HishuvParashatHashavua(c, when(kDate)); }},
        {"Torah chapters, whole Torah", With(kTorah, 11, "2"),
         [](CalcContext& c) { HishuvPerekTora(c, when(kDate), 1, 1, 5, 0); }},
        {"Nevi'im limited to the book", With(With(kNeviim, 9, "2"), 5, "4"),
         [](CalcContext& c) { HishuvNeviim(c, when(kDate), 4, 1, 1, 10, 4); }},
        {"Ketuvim chapters", StoredEntry(Book::Ketuvim, {"2", "3", "", "4", "1", "", "2"}),
         [](CalcContext& c) { HishuvPerekKtuvim(c, when(kDate), 2, 3, 4, 0); }},
        {"Mishnayot from 3,4 without a limit", kMishnayot,
         [](CalcContext& c) { HishuvMishnaNEW(c, when(kDate), 1, 3, 4, 2, 0); }},
        {"Mishnayot chapters limited to the tractate", With(With(kMishnayot, 6, "2,1,5"), 8, "2"),
         [](CalcContext& c) { HishuvPerekMishnaiot(c, when(kDate), 1, 2, 2, 5); }},
        {"Mishnayot to the end of the start's order, whatever limit is stored",
         StoredEntry(Book::Mishnayot, {"24", "14,9,5", "2", "1", "3"}),
         [](CalcContext& c) { HishuvMishnaNEW(c, when(kDate), 24, 14, 9, 2, 30); }},
        {"Bavli folios to the end of the start's order",
         StoredEntry(Book::Bavli, {"24", "1", "3", "0", "4", "1"}),
         [](CalcContext& c) { HishuvBavli(c, when(kDate), 24, 1, 3, 28); }},
        {"Bavli folios", With(kBavli, 6, "5"),
         [](CalcContext& c) { HishuvBavli(c, when(kDate), 1, 5, 1, 0); }},
        {"Bavli page sides with an empty unit, limited", With(With(kBavliSides, 10, ""), 8, "1"),
         [](CalcContext& c) { HishuvBavliAmud(c, when(kDate), 1, 1, 1, 1); }},
        {"Mishna Berura limited to a topic", kMishnaBerura,
         [](CalcContext& c) { HishuvMishnaBrura(c, when(kDate), 1, 1, 1, 5, true, true); }},
        {"Mishna Berura by simanim", With(With(kMishnaBerura, 11, "2"), 13, "0"),
         [](CalcContext& c) { HishuvMishnaBrura(c, when(kDate), 0, 1, 1, 5, false, true); }},
        {"Mishna Berura by pages", kMBPages,
         [](CalcContext& c) { HishuvMBAmudim(c, when(kDate), 1, 1, 1); }},
        {"Kitzur", kKitzur, [](CalcContext& c) { HishuvKShAruch(c, when(kDate), 1, 1, 3); }},
        {"Sefer HaChinuch from a mitzva", With(With(kChinuch, 5, "4"), 6, "5"),
         [](CalcContext& c) { HishuvChinuch(c, when(kDate), 4, 5, 3, false, true); }},
        {"Sefer HaChinuch, older plan without the option", With(With(kChinuch, 9, ""), 5, "4"),
         [](CalcContext& c) { HishuvChinuch(c, when(kDate), 4, 1, 3, false, true); }},
        {"Sefer HaChinuch, one portion", With(With(kChinuch, 9, "2"), 8, "0"),
         [](CalcContext& c) { HishuvChinuch(c, when(kDate), 1, 1, 3, true, false); }},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Generate(ListOf({c.entry}));
        // Requiring some lines keeps two empty outputs from passing as equal.
        EXPECT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines, Direct(c.direct)) << c.name;
    }
}

// A limit to an order ends on the order's last unit: קדושין ד':י"ד of the Mishna's נשים, the
// last folio of הוריות for the Bavli's נזיקין.
TEST(GenerationTest, OrderLimitsEndOnTheOrdersLastUnit) {
    const auto portions = [](const StudyEntry& entry) {
        std::vector<std::string> texts;
        for (const std::string& line : Generate(ListOf({entry})))
            texts.emplace_back(test::SplitDayLine(line).text);
        return texts;
    };
    const auto mishna = portions(StoredEntry(Book::Mishnayot, {"24", "14,9,0", "2", "1", "3"}));
    // Two mishnayot per line: 468 ÷ 2 = 234. The size is asserted first, so front and back are
    // safe to read.
    ASSERT_EQ(mishna.size(), 234u); // 468 mishnayot from יבמות י"ד:ט'
    EXPECT_EQ(mishna.front(), "יבמות י\"ד;ט' - ט\"ו;א'");
    EXPECT_EQ(mishna.back(), "קדושין ד';י\"ג-י\"ד");
    // From מכות כ"א: 140 folios to the end of הוריות.
    const auto bavli = portions(StoredEntry(Book::Bavli, {"25", "20", "5", "0", "4", "1"}));
    // Five folios per line: 140 ÷ 5 = 28, and the first line runs from מכות כ"א into שבועות ב'.
    ASSERT_EQ(bavli.size(), 28u);
    EXPECT_EQ(bavli.front(), "מכות כ\"א - שבועות ב'");
    EXPECT_EQ(bavli.back(), "הוריות י' - י\"ד");
}

// The lines of some days are the whole plan's lines of those days, entries that started long
// before included, and the festival setting of the plan holds for them too.
TEST(GenerationTest, LinesOfSomeDaysAreTheWholePlansLinesOfThoseDays) {
    StudyList list = ListOf({kTorah, With(kKitzur, 16, "100"), kBavli});
    list.setSettings(PlanSettings{true});
    // The range includes both ends, which gives 14 days from 20 April to 3 May.
    const DayRange days{DateToDayNumber(20, 4, 2005), DateToDayNumber(3, 5, 2005)}; // Pesach
    std::optional<LineStore> whole = GenerateLines(list, RunContext{});
    std::optional<LineStore> some = GenerateDays(list, days);
    ASSERT_TRUE(whole && some);
    std::vector<std::string> expected;
    // The expected lines are the whole run's lines filtered to the range in their original order,
    // so GenerateDays must match both the content and the order.
    const LineStore::Ordered& lines = whole->ordered(false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (days.contains(lines[i].day))
            expected.push_back(DayLineText(lines[i], OutputOptions{}));
    }
    EXPECT_EQ(DayLineTexts(*some, OutputOptions{}), expected);
    // Two entries give one line each day, 14 × 2, and the Kitzur gives 14 lines less four.
    EXPECT_EQ(expected.size(), 14u * 2 + 14u - 4u); // the Kitzur keeps four festival days free
}

// The popular slower cycle: one page side a day from Sunday to Thursday, Friday for review.
// December 2024 began on a Sunday.
TEST(GenerationTest, PageSideADayWithFridayReviewOverAMonth) {
    StudyEntry entry = With(With(kBavliSides, 15, "1234500"), 17, "0000060");
    // Field 1 holds the start date.
    entry.setField(1, "1/12/2024");
    std::optional<LineStore> store = GenerateLines(ListOf({entry}), {});
    ASSERT_TRUE(store);
    std::ostringstream out;
    WriteSchedule(out, *store, OutputOptions{});
    // Saturdays have no line (7/12 is skipped), and each Friday reviews that week's five sides,
    // first ב' ע"א to ד' ע"א.
    const std::string month = "א,1/12/2024,ברכות ב' ע\"א,\r\n"
                              "ב,2/12/2024,ברכות ב' ע\"ב,\r\n"
                              "ג,3/12/2024,ברכות ג' ע\"א,\r\n"
                              "ד,4/12/2024,ברכות ג' ע\"ב,\r\n"
                              "ה,5/12/2024,ברכות ד' ע\"א,\r\n"
                              "ו,6/12/2024,חזרה: ברכות ב' ע\"א - ד' ע\"א,\r\n"
                              "א,8/12/2024,ברכות ד' ע\"ב,\r\n"
                              "ב,9/12/2024,ברכות ה' ע\"א,\r\n"
                              "ג,10/12/2024,ברכות ה' ע\"ב,\r\n"
                              "ד,11/12/2024,ברכות ו' ע\"א,\r\n"
                              "ה,12/12/2024,ברכות ו' ע\"ב,\r\n"
                              "ו,13/12/2024,חזרה: ברכות ד' ע\"ב - ו' ע\"ב,\r\n"
                              "א,15/12/2024,ברכות ז' ע\"א,\r\n"
                              "ב,16/12/2024,ברכות ז' ע\"ב,\r\n"
                              "ג,17/12/2024,ברכות ח' ע\"א,\r\n"
                              "ד,18/12/2024,ברכות ח' ע\"ב,\r\n"
                              "ה,19/12/2024,ברכות ט' ע\"א,\r\n"
                              "ו,20/12/2024,חזרה: ברכות ז' ע\"א - ט' ע\"א,\r\n"
                              "א,22/12/2024,ברכות ט' ע\"ב,\r\n"
                              "ב,23/12/2024,ברכות י' ע\"א,\r\n"
                              "ג,24/12/2024,ברכות י' ע\"ב,\r\n"
                              "ד,25/12/2024,ברכות י\"א ע\"א,\r\n"
                              "ה,26/12/2024,ברכות י\"א ע\"ב,\r\n"
                              "ו,27/12/2024,חזרה: ברכות ט' ע\"ב - י\"א ע\"ב,\r\n"
                              "א,29/12/2024,ברכות י\"ב ע\"א,\r\n"
                              "ב,30/12/2024,ברכות י\"ב ע\"ב,\r\n"
                              "ג,31/12/2024,ברכות י\"ג ע\"א,\r\n"
                              "ד,1/1/2025,";
    // Only the prefix up to the 1/1/2025 line is compared, so the rest of the schedule is not
    // checked.
    EXPECT_EQ(out.str().substr(0, month.size()), month);
}

TEST(GenerationTest, EntriesWithoutCalculatorAddNothing) {
    // None of these stored combinations maps to a calculator, so the run still succeeds but adds
    // no lines.
    const StudyList list = ListOf({
        StoredEntry("", {"1", "1", "1"}),
        With(kTorah, 11, "3"),
        With(With(kBavliSides, 9, "3"), 6, "999"),
        With(With(kBavliSides, 9, "3"), 10, ""),
    });
    EXPECT_TRUE(Generate(list).empty());
}

TEST(GenerationTest, EntriesAddUp) {
    const StudyList list = ListOf({kKitzur, With(kTorah, 11, "3"), With(kTorah, 8, "99")});
    std::vector<int> rows;
    const std::optional<LineStore> store =
        GenerateLines(list, RunContext{}, [&](int row) { rows.push_back(row); });
    ASSERT_TRUE(store);
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
    // The middle entry maps to no calculator, as in the previous test, so the total is the sum of
    // the other two.
    EXPECT_EQ(store->size(), Generate(ListOf({kKitzur})).size() +
                                 Generate(ListOf({With(kTorah, 8, "99")})).size());
}

TEST(GenerationTest, StopEndsTheRunAfterTheCurrentEntry) {
    const StudyList list = ListOf({kKitzur, With(kTorah, 8, "99"), kNeviim});
    bool stop = false;
    RunContext run;
    run.stopRequested = [&] { return stop; };
    std::vector<int> rows;
    // The stop request is checked after an entry's callback: setting it at row 1 ends the run
    // before row 2, and GenerateLines returns no store.
    EXPECT_FALSE(GenerateLines(list, run, [&](int row) {
        rows.push_back(row);
        stop = row == 1;
    }));
    EXPECT_EQ(rows, (std::vector<int>{0, 1}));
}

// No schedule goes past 31/12/9999: an entry that would is kept up to that day, and the run is
// told which entry was cut short; one that ends on that very day is whole.
TEST(GenerationTest, AnEntryPastTheLastDayIsCutShortAndNamed) {
    // Siman 221 has eight seifim: from 24/12 they end on 31/12, from 25/12 one is left over. Its
    // last three on Sundays only from Sunday 19/12: the last of them falls after the last day.
    const StudyEntry lastSiman = StoredEntry(Book::Kitzur, {"221", "1", "1"});
    // The first entry fits its eight seifim exactly by 31/12, so it is whole and gives no note.
    // The second and third overrun, and kKitzur ends well before the last day.
    const StudyList list =
        ListOf({With(lastSiman, 1, "24/12/9999"), With(lastSiman, 1, "25/12/9999"),
                With(With(With(lastSiman, 6, "6"), 1, "19/12/9999"), 15, "1000000"), kKitzur});
    Notes notes;
    RunContext run;
    run.note = [&](Note note) { notes.push_back(std::move(note)); };
    const std::optional<LineStore> store = GenerateLines(list, run);
    ASSERT_TRUE(store);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].code, ErrorCode::EntryCutShort);
    // The row in a note counts from 1: "2" is the second entry. The note also gives the book's
    // name and the last day kept.
    EXPECT_EQ(notes[0].values, (std::vector<std::string>{"2", "קיצור שו\"ע", "31/12/9999"}));
    EXPECT_EQ(notes[1].values[0], "3");
    // Eight lines from the first entry and seven from the second, with one seif dropped. The third
    // gives two, on the Sundays 19/12 and 26/12, because the next Sunday is past 31/12/9999.
    EXPECT_EQ(store->size(), 8 + 7 + 2 + Generate(ListOf({kKitzur})).size());
}

} // namespace
} // namespace darvona
