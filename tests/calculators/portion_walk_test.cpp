#include "CalcFixture.h"

#include "calculators/PortionWalk.h"
#include "calendar/GregorianCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace darvona::test {
namespace {

void genesis(CalcContext& ctx, const char* startDate, const char* weekDays, int perDay = 5) {
    HishuvTora(ctx, when(startDate, weekDays), 1, 1, 1, perDay, 1, 0, 0, 0);
}

TEST(PortionWalk, WritesWholeDayLines) {
    CalcRun r;
    genesis(r.ctx, "1/1/2005", allDays);
    const auto& lines = r.store.lines();
    EXPECT_EQ(lines[0], "731947|0480|0030|1/1/2005|ז||בראשית א';א'-ה'");
    EXPECT_EQ(lines[1], "731948|0480|0030|2/1/2005|א||בראשית א';ו'-י'");

    CalcRun hebrew;
    hebrew.options = {.ChkWeekDay = false, .ChkHDate = true, .ChkLDate = false};
    genesis(hebrew.ctx, "1/1/2005", allDays);
    EXPECT_EQ(hebrew.store.lines()[0], "731947|0480|0030|||כ' טבת ה'תשס\"ה|בראשית א';א'-ה'");
}

TEST(PortionWalk, EndsOnTheLastDayAFourDigitYearCanName) {
    CalcRun r;
    r.options.ChkHDate = true;
    genesis(r.ctx, "25/12/9999", allDays);
    const auto& lines = r.store.lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(SplitDayLine(lines.back()).gregorianDate, "31/12/9999");
    EXPECT_EQ(SplitDayLine(lines.back()).text, "בראשית א';ל\"א - ב';ד'");
}

TEST(PortionWalk, CalendarImportFillsTheDateAndLeavesTheHebrewDateOut) {
    CalcRun r;
    r.options.OptOutlookPersonal = false;
    r.options.ChkLDate = false;
    r.options.ChkHDate = true;
    genesis(r.ctx, "1/1/2005", allDays);
    const auto fields = SplitDayLine(r.store.lines()[0]);
    EXPECT_EQ(fields.gregorianDate, "1/1/2005");
    EXPECT_EQ(fields.hebrewDate, "");
}

TEST(PortionWalk, StudiesOnlyOnTheWeekdaysOfTheMask) {
    CalcRun r;
    genesis(r.ctx, "7/1/2005", "1234500"); // a Friday
    const auto& lines = r.store.lines();
    EXPECT_EQ(SplitDayLine(lines[0]).gregorianDate, "9/1/2005");
    std::int32_t previous = 0;
    for (const auto& line : lines) {
        const std::int32_t day = std::stoi(std::string(SplitDayLine(line).dayNumber));
        EXPECT_LE(WeekdayOf(day), 5) << line;
        EXPECT_GT(day, previous) << line;
        previous = day;
    }

    // A mask without study days still ends: each portion lies seven days past the day after
    // the previous one.
    CalcRun none;
    genesis(none.ctx, "1/1/2005", "0000000", 500);
    ASSERT_EQ(none.store.size(), 4u);
    EXPECT_EQ(SplitDayLine(none.store.lines()[0]).dayNumber, "731954");
    EXPECT_EQ(SplitDayLine(none.store.lines()[1]).dayNumber, "731962");
}

struct Calculator {
    const char* name;
    std::function<void(CalcContext&)> run;
    int labelAfterStop; // 0: caption cleared, -1: label hidden
};

const std::vector<Calculator>& everyCalculator() {
    static const std::vector<Calculator> calculators = {
        {"Tora", [](CalcContext& c) { genesis(c, "1/1/2005", allDays); }, 0},
        {"Neviim", [](CalcContext& c) { HishuvNeviim(c, when("1/1/2005"), 1, 1, 1, 5, 0); }, 0},
        {"PerekKtuvim", [](CalcContext& c) { HishuvPerekKtuvim(c, when("1/1/2005"), 1, 1, 1, 0); },
         0},
        {"MishnaNEW", [](CalcContext& c) { HishuvMishnaNEW(c, when("1/1/2005"), 1, 1, 1, 2, 0); },
         0},
        {"Bavli", [](CalcContext& c) { HishuvBavli(c, when("1/1/2005"), 1, 1, 1, 0); }, -1},
        {"BavliAmud", [](CalcContext& c) { HishuvBavliAmud(c, when("1/1/2005"), 1, 1, 1, 0); }, 0},
        {"MishnaBrura",
         [](CalcContext& c) { HishuvMishnaBrura(c, when("1/1/2005"), 0, 1, 1, 5, true, true); },
         -1},
        {"MBAmudim", [](CalcContext& c) { HishuvMBAmudim(c, when("1/1/2005"), 1, 1, 3); }, 0},
        {"KShAruch", [](CalcContext& c) { HishuvKShAruch(c, when("1/1/2005"), 1, 1, 5); }, 0},
    };
    return calculators;
}

TEST(PortionWalk, StopHandsOverNothing) {
    for (const auto& calculator : everyCalculator()) {
        CalcRun r;
        r.store.add("731000|0000|0000||||earlier entry");
        int checks = 0;
        std::vector<int> shown;
        r.run.stopRequested = [&checks] { return ++checks > 3; };
        r.run.progress = [&shown](int n) { shown.push_back(n); };
        calculator.run(r.ctx);
        EXPECT_EQ(r.store.size(), 1u) << calculator.name;
        EXPECT_EQ(shown.front(), 0) << calculator.name;
        EXPECT_EQ(shown.back(), calculator.labelAfterStop) << calculator.name;
    }
}

TEST(PortionWalk, EveryCalculatorShowsThenHidesTheLabel) {
    for (const auto& calculator : everyCalculator()) {
        CalcRun r;
        std::vector<int> shown;
        r.run.progress = [&shown](int n) { shown.push_back(n); };
        calculator.run(r.ctx);
        EXPECT_FALSE(r.store.empty()) << calculator.name;
        EXPECT_EQ(shown.front(), 0) << calculator.name;
        EXPECT_EQ(shown.back(), -1) << calculator.name;
    }
}

TEST(PortionWalk, ProgressRunsFromEmptyToHidden) {
    CalcRun r;
    std::vector<int> shown;
    r.run.progress = [&shown](int n) { shown.push_back(n); };
    HishuvTora(r.ctx, when("1/1/2005"), 1, 1, 1, 50, 0, 0, 0, 0);
    ASSERT_EQ(shown.size(), 1u + 187u + 1u); // shown, every chapter, hidden
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown[1], 0);                 // 60 × 31 ÷ 5853
    EXPECT_EQ(shown[shown.size() - 2], 60); // 60 × 5846 ÷ 5853
    EXPECT_EQ(shown.back(), -1);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end() - 1));
}

TEST(PortionWalk, ProgressRoundsHalvesToEven) {
    struct Case {
        std::int64_t count, scale;
        int bars;
    };
    for (const auto& c : {Case{1, 120, 0}, Case{3, 120, 2}, Case{5, 120, 2}, Case{7, 120, 4},
                          Case{2711, 2711, 60}, Case{1, 2711, 0}, Case{23, 1000, 1}}) {
        EXPECT_EQ(ProgressBars(c.count, c.scale), c.bars) << c.count << "/" << c.scale;
    }
}

} // namespace
} // namespace darvona::test
