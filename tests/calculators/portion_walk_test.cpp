/*
 * Tests behaviour the study walks share. It covers the fields of written day lines, the weekday
 * mask, days kept free, review days, volume tags, progress and stop requests, the values lines
 * carry, walks limited to chosen days, and progress rounding. Each test runs one or more Hishuv
 * calculators into a CalcRun. It then reads the formatted lines through SplitDayLine or the
 * store's ScheduleLine records. everyCalculator holds one run of each calculator, so the stop and
 * progress checks go over all of them in turn.
 */
#include "CalcFixture.h"

#include "calculators/PortionWalk.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/Numerals.h"
#include "tables/HalachaTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace darvona::test {
namespace {

// Starts the Torah walk at בראשית א';א' with perDay verses a day on the given weekdays; the other
// arguments stay fixed for every caller here.
void genesis(CalcContext& ctx, const char* startDate, const char* weekDays, int perDay = 5) {
    HishuvTora(ctx, when(startDate, weekDays), 1, 1, 1, perDay, 1, 0, 0, 0);
}

TEST(PortionWalk, WritesWholeDayLines) {
    CalcRun r;
    genesis(r.ctx, "1/1/2005", allDays);
    const auto& lines = r.lines();
    // Fields split by '|': day number, start minutes as four digits (480 is 08:00), duration,
    // Gregorian date, weekday letter, Hebrew date and text. 1 January 2005 was a Saturday, hence
    // ז.
    EXPECT_EQ(lines[0], "731947|0480|0030|1/1/2005|ז||בראשית א';א'-ה'");
    EXPECT_EQ(lines[1], "731948|0480|0030|2/1/2005|א||בראשית א';ו'-י'");

    CalcRun hebrew;
    // Turning off the weekday and Gregorian date and turning on the Hebrew date empties those two
    // fields but keeps the day number and times.
    hebrew.options = {.ChkWeekDay = false, .ChkHDate = true, .ChkLDate = false};
    genesis(hebrew.ctx, "1/1/2005", allDays);
    EXPECT_EQ(hebrew.lines()[0], "731947|0480|0030|||כ' טבת ה'תשס\"ה|בראשית א';א'-ה'");
}

TEST(PortionWalk, EndsOnTheLastDayAFourDigitYearCanName) {
    CalcRun r;
    r.options.ChkHDate = true;
    // Seven days from 25 December 9999 reach 31/12/9999, and the walk stops there although Genesis
    // goes on.
    genesis(r.ctx, "25/12/9999", allDays);
    const auto& lines = r.lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(SplitDayLine(lines.back()).gregorianDate, "31/12/9999");
    EXPECT_EQ(SplitDayLine(lines.back()).text, "בראשית א';ל\"א - ב';ד'");
}

TEST(PortionWalk, CalendarImportFillsTheDateAndLeavesTheHebrewDateOut) {
    CalcRun r;
    // With this format the Gregorian date is written although ChkLDate is off, and the Hebrew date
    // is left empty although ChkHDate is on.
    r.options.OptOutlook = ScheduleFormat::CalendarImport;
    r.options.ChkLDate = false;
    r.options.ChkHDate = true;
    genesis(r.ctx, "1/1/2005", allDays);
    const auto fields = SplitDayLine(r.lines()[0]);
    EXPECT_EQ(fields.gregorianDate, "1/1/2005");
    EXPECT_EQ(fields.hebrewDate, "");
}

TEST(PortionWalk, StudiesOnlyOnTheWeekdaysOfTheMask) {
    CalcRun r;
    // Each digit is a study day, Sunday first, and a 0 drops that day. Starting on Friday
    // 7/1/2005, the first line falls on Sunday 9/1.
    genesis(r.ctx, "7/1/2005", "1234500"); // a Friday
    const auto& lines = r.lines();
    EXPECT_EQ(SplitDayLine(lines[0]).gregorianDate, "9/1/2005");
    std::int32_t previous = 0;
    for (const auto& line : lines) {
        const std::int32_t day = std::stoi(std::string(SplitDayLine(line).dayNumber));
        // Each line is on Sunday to Thursday, and day numbers rise strictly.
        EXPECT_LE(WeekdayOf(day), 5) << line;
        EXPECT_GT(day, previous) << line;
        previous = day;
    }

    // A mask without study days still ends: each portion lies seven days past the day after
    // the previous one.
    CalcRun none;
    // 1/1/2005 is day 731947, so the first portion lies at 731954 (+7). The second lies at 731954
    // + 1 + 7 = 731962.
    genesis(none.ctx, "1/1/2005", "0000000", 500);
    ASSERT_EQ(none.store.size(), 4u);
    EXPECT_EQ(SplitDayLine(none.lines()[0]).dayNumber, "731954");
    EXPECT_EQ(SplitDayLine(none.lines()[1]).dayNumber, "731962");
}

// The dates (day/month) and texts of a walk's lines.
std::vector<std::string> datedTexts(CalcRun& r) {
    std::vector<std::string> result;
    for (const auto& line : r.lines()) {
        // Builds the expected text as "date text" for each line.
        const auto fields = SplitDayLine(line);
        result.push_back(std::string(fields.gregorianDate) + " " + std::string(fields.text));
    }
    return result;
}

// Pesach 5782 began on Saturday 16 April 2022 (its second day, the 17th, is a festival day only
// outside the Land of Israel; the seventh and eighth days fell on the 22nd and 23rd). 9 Av was a
// Sabbath, so the fast was kept on Sunday 7 August.
TEST(PortionWalk, DaysKeptFreeMoveThePortionOnWithoutChangingTheAmount) {
    // One Pesach or 9 Av case: which days are kept free, whether the plan is outside the Land of
    // Israel, the start date, and the dates of the first lines in order.
    struct Case {
        const char* name;
        NoStudyDays free;
        bool outside;
        const char* start;
        std::vector<std::string> dates;
    };
    // Inside the Land, festival days drop the 16th and 22nd and intermediate days drop the 17th to
    // the 21st. Outside, they drop the 16th, 17th, 22nd and 23rd, and the 18th to the 21st. The
    // deferred fast drops Sunday 7 August only when tishaBeAv is set.
    const Case cases[] = {
        {"none", {}, false, "15/4/2022", {"15/4/2022", "16/4/2022", "17/4/2022", "18/4/2022"}},
        {"festival days",
         {.yomTov = true},
         false,
         "15/4/2022",
         {"15/4/2022", "17/4/2022", "18/4/2022", "19/4/2022", "20/4/2022", "21/4/2022",
          "23/4/2022"}},
        {"festival days outside",
         {.yomTov = true},
         true,
         "15/4/2022",
         {"15/4/2022", "18/4/2022", "19/4/2022", "20/4/2022", "21/4/2022", "24/4/2022"}},
        {"intermediate days",
         {.cholHamoed = true},
         false,
         "15/4/2022",
         {"15/4/2022", "16/4/2022", "22/4/2022", "23/4/2022"}},
        {"intermediate days outside",
         {.cholHamoed = true},
         true,
         "15/4/2022",
         {"15/4/2022", "16/4/2022", "17/4/2022", "22/4/2022", "23/4/2022"}},
        {"all of Pesach", {true, true, true}, true, "15/4/2022", {"15/4/2022", "24/4/2022"}},
        {"9 Av deferred", {.tishaBeAv = true}, false, "6/8/2022", {"6/8/2022", "8/8/2022"}},
        {"9 Av not kept",
         {.yomTov = true, .cholHamoed = true},
         false,
         "6/8/2022",
         {"6/8/2022", "7/8/2022"}},
    };
    for (const Case& c : cases) {
        CalcRun r;
        // The outside-the-Land choice lives on the plan, not on the schedule.
        r.ctx.plan.outsideIsrael = c.outside;
        StudySchedule schedule = when(c.start);
        schedule.noStudy = c.free;
        HishuvKShAruch(r.ctx, schedule, 1, 1, 1);
        const auto lines = datedTexts(r);
        ASSERT_GE(lines.size(), c.dates.size()) << c.name;
        for (std::size_t i = 0; i < c.dates.size(); ++i) {
            // One seif a day whatever the days kept free: the i-th study day has seif i + 1.
            std::string seif;
            // Skipped days move the text on without skipping seifim: line i reads siman א', seif i
            // + 1.
            appendNumeral(seif, static_cast<int>(i) + 1);
            EXPECT_EQ(lines[i], c.dates[i] + " א'," + seif) << c.name;
        }
    }
}

TEST(PortionWalk, ReviewDayRecallsWhatWasStudiedSinceTheLastOne) {
    CalcRun r;
    r.options.ChkSeferName = true;
    r.options.ChkLDate = false;
    r.options.ChkWeekDay = true;
    StudySchedule schedule = when("4/4/2022", "1234000"); // a Monday; review on Fridays
    // Bit i stands for day i + 1, so bit 5 is Friday.
    schedule.reviewDays = 0b0100000;
    schedule.noStudy.yomTov = true;
    // Three seifim a day of קיצור שולחן ערוך from siman 1, seif 1.
    HishuvKShAruch(r.ctx, schedule, 1, 1, 3);
    const std::vector<std::string> expected{
        // Nothing was studied before the first Friday's week began on Monday.
        "ב קיצוש\"ע: א',א'-ג'",
        "ג קיצוש\"ע: א',ד'-ו'",
        "ד קיצוש\"ע: א',ז' - ב',ב'",
        "ו קיצוש\"ע: חזרה: א',א' - ב',ב'",
        "א קיצוש\"ע: ב',ג'-ה'",
        "ב קיצוש\"ע: ב',ו'-ח'",
        "ג קיצוש\"ע: ב',ט' - ג',ב'",
        "ד קיצוש\"ע: ג',ג'-ה'",
        // Friday 15 April: an ordinary Friday (the eve of Pesach) gets its review.
        "ו קיצוש\"ע: חזרה: ב',ג' - ג',ה'",
        // Sunday 17 April, Pesach's second day in the Land of Israel, is studied.
        "א קיצוש\"ע: ג',ו'-ח'",
    };
    std::vector<std::string> withWeekday;
    for (const auto& line : r.lines()) {
        const auto fields = SplitDayLine(line);
        withWeekday.push_back(std::string(fields.weekday) + " " + std::string(fields.text));
    }
    // Cuts or pads the real lines to the expected count, so only the first ten are compared and a
    // shorter walk fails.
    withWeekday.resize(expected.size());
    EXPECT_EQ(withWeekday, expected);
    // Review lines keep the entry's time and duration.
    const auto review = SplitDayLine(r.lines()[3]);
    EXPECT_EQ(review.startMinutes, "0480");
    EXPECT_EQ(review.duration, "0030");
}

TEST(PortionWalk, FestivalReviewDayIsSkippedAndTheSpanWaitsForTheNextOne) {
    CalcRun r;
    // Friday 22 April 2022 was the seventh day of Pesach; the walk ends the following week.
    StudySchedule schedule = when("17/4/2022", "1234000");
    schedule.reviewDays = 0b0100000;
    schedule.noStudy = {true, true, false};
    // 100 mitzvot a day. The review of 29 April covers the first 400, and the one of 6 May covers
    // ת"א to תרי"ג, the rest.
    HishuvChinuch(r.ctx, schedule, 1, 1, 100, false, false);
    const std::vector<std::string> expected{
        "24/4/2022 מצוה א' - ק'",
        "25/4/2022 מצוה ק\"א - ר'",
        "26/4/2022 מצוה ר\"א - ש'",
        "27/4/2022 מצוה ש\"א - ת'",
        "29/4/2022 חזרה: מצוה א' - ת'",
        "1/5/2022 מצוה ת\"א - ת\"ק",
        "2/5/2022 מצוה תק\"א - ת\"ר",
        "3/5/2022 מצוה תר\"א - תרי\"ג",
        "6/5/2022 חזרה: מצוה ת\"א - תרי\"ג",
    };
    EXPECT_EQ(datedTexts(r), expected);
}

TEST(PortionWalk, ReviewLeavesTheVolumeTagsToTheStudyLines) {
    CalcRun r;
    StudySchedule schedule = when("3/1/2005", "1234560");
    // Bit 6 is the Sabbath. With one siman a day from Monday 3/1, texts 0 to 4 are Monday to
    // Friday and text 5 is Saturday's review.
    schedule.reviewDays = 0b1000000;
    // Siman 127 ends volume 1; the review on Sabbath falls between the two volumes' days.
    HishuvMishnaBrura(r.ctx, schedule, 0, 127, 1, MishnaBeruraSeifim(127), false, true);
    const auto texts = r.texts();
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(
        texts[0], "(ח\"א) קכ\"ז;א'-" + [] {
            std::string last;
            appendNumeral(last, MishnaBeruraSeifim(127));
            return last;
        }());
    EXPECT_EQ(texts[1].rfind("(ח\"ב) קכ\"ח;א'", 0), 0u) << texts[1];
    EXPECT_EQ(texts[5].rfind("חזרה: קכ\"ז;א' - ", 0), 0u) << texts[5];
    // Neither the review nor the study line after it carries a volume tag.
    EXPECT_EQ(texts[5].find("(ח"), std::string::npos) << texts[5];
    EXPECT_EQ(texts[6].find("(ח"), std::string::npos) << texts[6];
}

// One calculator to drive: a name for messages, a call that runs it on a context, and the last
// progress value expected after a stop request.
struct Calculator {
    const char* name;
    std::function<void(CalcContext&)> run;
    int labelAfterStop; // 0: caption cleared, -1: label hidden
};

// Built once on first use and shared by the stop and progress tests.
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
        {"Chinuch",
         [](CalcContext& c) { HishuvChinuch(c, when("1/1/2005"), 1, 1, 3, false, false); }, 0},
    };
    return calculators;
}

TEST(PortionWalk, StopHandsOverNothing) {
    for (const auto& calculator : everyCalculator()) {
        CalcRun r;
        ScheduleLine earlier;
        earlier.day = 731000;
        earlier.text = "earlier entry";
        // A line already in the store, so that the check after the run shows a stopped walk adds
        // nothing.
        r.store.add(earlier);
        int checks = 0;
        std::vector<int> shown;
        // Returns true from the fourth call on, so each walk is stopped early.
        r.run.stopRequested = [&checks] { return ++checks > 3; };
        r.run.progress = [&shown](int n) { shown.push_back(n); };
        calculator.run(r.ctx);
        EXPECT_EQ(r.store.size(), 1u) << calculator.name;
        EXPECT_EQ(shown.front(), 0) << calculator.name;
        // After a stop, Bavli and MishnaBrura end with -1 and the others end with 0.
        EXPECT_EQ(shown.back(), calculator.labelAfterStop) << calculator.name;
    }
}

TEST(PortionWalk, EveryCalculatorShowsThenHidesTheLabel) {
    for (const auto& calculator : everyCalculator()) {
        CalcRun r;
        std::vector<int> shown;
        r.run.progress = [&shown](int n) { shown.push_back(n); };
        calculator.run(r.ctx);
        // Each calculator writes lines; its progress starts at 0 and ends at -1.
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
    // 50 verses a day over the whole Torah: one report before the walk, one per chapter and one at
    // the end.
    ASSERT_EQ(shown.size(), 1u + 187u + 1u); // shown, every chapter, hidden
    EXPECT_EQ(shown.front(), 0);
    // In the existing figures, 60 × 31 ÷ 5853 is about 0.32, which gives 0. 60 × 5846 ÷ 5853 is
    // about 59.93, which gives 60.
    EXPECT_EQ(shown[1], 0);                 // 60 × 31 ÷ 5853
    EXPECT_EQ(shown[shown.size() - 2], 60); // 60 × 5846 ÷ 5853
    EXPECT_EQ(shown.back(), -1);
    // The final -1 is left out of the order check.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end() - 1));
}

// The walks hand on values: the entry's times, the kind of each line, the book's label apart from
// the portion, and the entry the store was told of.
TEST(PortionWalk, LinesCarryTheirValues) {
    CalcRun r;
    // The entry and row set here are copied onto each line as entry and row.
    r.store.setEntry(0xfeed, 4);
    // Sunday to Thursday with 07:15 and 00:45. Starting on a Saturday, the first study day is
    // Sunday 2/1.
    StudySchedule schedule = when("1/1/2005", "1234500", "07:15", "00:45");
    schedule.reviewDays = 1u << 5; // Fridays
    HishuvMishnaBrura(r.ctx, schedule, 0, 1, 1, 3, true, false);
    const LineStore::Ordered& lines = r.store.ordered(false);
    ASSERT_GE(lines.size(), 8u);
    // Copies, so the checks do not depend on the store after this point.
    const ScheduleLine heading = lines[0];
    EXPECT_EQ(heading.kind, LineKind::Heading);
    EXPECT_EQ(heading.day, DateToDayNumber(2, 1, 2005)); // the first study day, a Sunday
    EXPECT_EQ(heading.startMinutes, 0);
    EXPECT_EQ(heading.durationMinutes, 0);
    const ScheduleLine study = lines[1];
    EXPECT_EQ(study.kind, LineKind::Study);
    // Times are kept in minutes: 07:15 is 435.
    EXPECT_EQ(study.startMinutes, 7 * 60 + 15);
    EXPECT_EQ(study.durationMinutes, 45);
    // The book label is kept apart from the text, which holds only the portion.
    EXPECT_EQ(study.label, "משנ\"ב: ");
    EXPECT_EQ(study.text, "א';א'-ג'");
    EXPECT_EQ(study.entry, 0xfeedu);
    EXPECT_EQ(study.row, 4);
    const std::vector<std::string> texts = r.lines();
    const auto review = std::find_if(texts.begin(), texts.end(), [](const auto& line) {
        return line.find("חזרה") != std::string::npos;
    });
    ASSERT_NE(review, texts.end());
    // The first Friday after the start is 7/1/2005.
    EXPECT_EQ(SplitDayLine(*review).gregorianDate, "7/1/2005");
}

// Asked for some days only, a walk keeps their lines, the same as the whole walk gives them, and
// stops walking once past them.
TEST(PortionWalk, KeepsTheDaysAskedForAndEndsPastThem) {
    // Counts each stop check and never stops, so the count measures how long the walk ran.
    const auto walk = [](CalcRun& r, int& checks) {
        r.run.stopRequested = [&checks] {
            ++checks;
            return false;
        };
        HishuvTora(r.ctx, when("1/1/2005"), 1, 1, 1, 3, 0, 0, 0, 0);
    };
    CalcRun whole;
    int wholeChecks = 0;
    walk(whole, wholeChecks);
    CalcRun some;
    // Only the days from 10 to 20 January 2005 are asked for.
    some.ctx.days = {DateToDayNumber(10, 1, 2005), DateToDayNumber(20, 1, 2005)};
    int someChecks = 0;
    walk(some, someChecks);
    std::vector<std::string> expected;
    // The whole walk's lines on the asked days are what the limited walk must give, unchanged.
    for (const auto& line : whole.lines()) {
        const auto date = SplitDayLine(line).gregorianDate;
        const auto day = DateToDayNumber(*ParseDateText(date));
        if (some.ctx.days.contains(day))
            expected.push_back(line);
    }
    ASSERT_EQ(expected.size(), 11u);
    EXPECT_EQ(some.lines(), expected);
    // The limited walk makes under a tenth of the whole walk's stop checks, which shows it ends
    // once past 20 January.
    EXPECT_LT(someChecks * 10, wholeChecks);
}

TEST(PortionWalk, ProgressRoundsHalvesToEven) {
    struct Case {
        std::int64_t count, scale;
        int bars;
    };
    // The cases fit 60 × count ÷ scale with halves going to the even value. 1/120 is 0.5, giving
    // 0; 3/120 is 1.5, giving 2; 5/120 is 2.5, giving 2; 7/120 is 3.5, giving 4; 23/1000 is 1.38,
    // giving 1.
    for (const auto& c : {Case{1, 120, 0}, Case{3, 120, 2}, Case{5, 120, 2}, Case{7, 120, 4},
                          Case{2711, 2711, 60}, Case{1, 2711, 0}, Case{23, 1000, 1}}) {
        EXPECT_EQ(ProgressBars(c.count, c.scale), c.bars) << c.count << "/" << c.scale;
    }
}

} // namespace
} // namespace darvona::test
