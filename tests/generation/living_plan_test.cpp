// Following a plan as it is learned: links between entries, stop dates, the study of a day,
// marking and re-planning.
#include "Schedules.h"
#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "generation/DayStudy.h"
#include "generation/Generation.h"
#include "generation/LastStudyDay.h"
#include "generation/Marking.h"
#include "plan/EntryIdentity.h"
#include "plan/PlanLinks.h"
#include "planner/Replan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace darvona {
namespace {

using test::when;

// Dates are turned into day numbers so the tests below can step through days with plain integer
// arithmetic.
std::int32_t Day(int day, int month, int year) {
    return DateToDayNumber(day, month, year);
}

// Kitzur Shulchan Aruch from a siman, `amount` seifim a day, every day from 1 January 2027.
TypedEntry Kitzur(int siman, int amount = 2, std::string_view start = "1/1/2027") {
    // Each Kitzur entry starts at seif 1 of the given siman, and by default studies every day from
    // 1 January 2027, the day the tests count from.
    return TypedEntry{when(start), KitzurEntry{siman, 1, amount}};
}

// Equality is defaulted, so whole runs of lines can be compared at once, as the re-planning test
// does with std::equal.
struct Line {
    int row;
    std::int32_t day;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
};

// Generates the whole list and keeps only one row's lines, in the store's order. The store is
// dereferenced directly, so every list passed here must generate.
std::vector<Line> LinesOf(const StudyList& list, int row) {
    std::optional<LineStore> store = GenerateLines(list, RunContext{});
    std::vector<Line> lines;
    const LineStore::Ordered& ordered = store->ordered(false);
    for (std::size_t at = 0; at < ordered.size(); ++at)
        if (ordered[at].row == row)
            lines.push_back({row, ordered[at].day, std::string(ordered[at].text)});
    return lines;
}

// Works on a copy of the row's entry and writes it back whole through replace, rather than
// changing the stored entry in place.
void Change(StudyList& list, int row, auto change) {
    TypedEntry entry = list.entry(row);
    change(entry);
    list.replace(row, entry);
}

// Rows 1 and 2 carry their own start dates: one on row 0's start, one years later. Their first
// lines still come after the last study day of the row they follow.
TEST(LivingPlan, AFollowerStartsAfterTheLastStudyDayOfWhatItFollows) {
    StudyList list;
    list.append(Kitzur(220, 1));           // 220 and 221: 14 + 7 seifim, to 21/1
    list.append(Kitzur(1, 1, "1/1/2027")); // follows row 0
    list.append(Kitzur(2, 1, "1/6/2030")); // follows row 1
    // Rows 0 and 1 get stored identities; these are the values the later rows name in
    // tracking.follows.
    StoreIdentity(list, 0);
    StoreIdentity(list, 1);
    Change(list, 1, [&](TypedEntry& e) { e.tracking.follows = IdentityOf(list.entry(0)); });
    Change(list, 2, [&](TypedEntry& e) {
        e.tracking.follows = IdentityOf(list.entry(1));
        e.schedule.weekdays = 0b0000001; // Sundays only
    });
    const std::int32_t last0 = *LastStudyDay(list.entry(0), false);
    EXPECT_EQ(LinesOf(list, 1).front().day, last0 + 1);
    const std::int32_t last1 = LinesOf(list, 1).back().day;
    // The first Sunday after.
    const std::int32_t sunday = LinesOf(list, 2).front().day;
    EXPECT_GT(sunday, last1);
    EXPECT_LE(sunday, last1 + 7);
    // WeekdayOf counts Sunday as 1, and Sunday is also the lowest bit of the Sundays-only mask
    // above.
    EXPECT_EQ(WeekdayOf(sunday), 1);

    // Editing the earlier entry moves the later ones.
    Change(list, 0, [](TypedEntry& e) { std::get<KitzurEntry>(e.values).amount = 3; });
    EXPECT_EQ(LinesOf(list, 1).front().day, *LastStudyDay(list.entry(0), false) + 1);
    // At 3 seifim a day, row 0 ends sooner, so row 1 now begins earlier than it first did.
    EXPECT_LT(LinesOf(list, 1).front().day, last0 + 1);
}

TEST(LivingPlan, AStopDateEndsTheEntryAndItsLastStudyDay) {
    StudyList list;
    list.append(Kitzur(1));
    Change(list, 0, [](TypedEntry& e) { e.tracking.stopAfter = Day(10, 1, 2027); });
    const std::vector<Line> lines = LinesOf(list, 0);
    // Ten lines, one for each day from 1 to 10 January, with the stop date itself included.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.back().day, Day(10, 1, 2027));
    EXPECT_EQ(LastStudyDay(list.entry(0), false), Day(10, 1, 2027));
}

TEST(LivingPlan, TheStudyOfADayWithWhatIsLearnedAndWhoIsBehind) {
    StudyList list;
    list.append(Kitzur(1));
    list.append(Kitzur(5, 1));
    list.append(Kitzur(9, 3)); // nothing marked: never behind
    // Row 0 is marked through the 3rd and row 1 through the asked day, the 8th, so only row 1's
    // line counts as learned.
    MarkLearned(list, 0, Day(3, 1, 2027));
    MarkLearned(list, 1, Day(8, 1, 2027));
    const DayStudy study = StudyOfDay(list, Day(8, 1, 2027), true);
    ASSERT_EQ(study.lines.size(), 3u);
    std::vector<bool> learned;
    for (const DayLine& line : study.lines)
        learned.push_back(line.learned);
    EXPECT_EQ(std::count(learned.begin(), learned.end(), true), 1);
    for (const DayLine& line : study.lines) {
        EXPECT_EQ(line.startMinutes, 8 * 60);
        EXPECT_EQ(line.identity, IdentityOf(list.entry(line.row)));
        EXPECT_EQ(line.text.rfind("קיצוש\"ע: ", 0), 0u) << line.text;
    }
    // Only row 0 is behind. Marked through the 3rd, it has missed the 4th to the 7th: 4 study days
    // at the default 2 seifim, 8 units, counted from the day after its mark.
    ASSERT_EQ(study.behind.size(), 1u);
    EXPECT_EQ(study.behind[0].row, 0);
    EXPECT_EQ(study.behind[0].studyDays, 4); // 4 to 7 January
    EXPECT_EQ(study.behind[0].units, 8);
    EXPECT_EQ(study.behind[0].since, Day(4, 1, 2027));
    // On the 4th, the day right after row 0's mark, no earlier study day is missing.
    EXPECT_TRUE(StudyOfDay(list, Day(4, 1, 2027), false).behind.empty());
}

TEST(LivingPlan, MarkingIsBoundByTheEntrysStudyDays) {
    StudyList list;
    list.append(Kitzur(221)); // 7 seifim at 2 a day: 1 to 4 January
    // The empty row added here is the one used to check the refusal for an entry that studies
    // nothing.
    list.AddItem();
    EXPECT_EQ(MarkLearned(list, 0, Day(1, 3, 2027)), Day(4, 1, 2027)); // marked whole
    EXPECT_EQ(MarkLearned(list, 0, Day(2, 1, 2027)), Day(2, 1, 2027)); // moved back
    // Marking leaves the entry with a stored identity.
    EXPECT_TRUE(list.entry(0).tracking.identity);
    const StudyList before = list;
    // Each refusal must throw the given code and leave the list equal to the copy taken before.
    const auto refused = [&](int row, std::optional<std::int32_t> day, ErrorCode code) {
        try {
            MarkLearned(list, row, day);
            ADD_FAILURE() << "row " << row << " marked";
        } catch (const PlanError& e) {
            EXPECT_EQ(e.code(), code);
        }
        EXPECT_EQ(list, before);
    };
    refused(0, Day(31, 12, 2026), ErrorCode::MarkBeforeStart);
    refused(1, Day(2, 1, 2027), ErrorCode::EntryStudiesNothing);
    // Marking with no day clears the mark and returns no day.
    EXPECT_EQ(MarkLearned(list, 0, std::nullopt), std::nullopt);
    EXPECT_FALSE(list.entry(0).tracking.learnedThrough);

    // Taking a mark back from a day leaves the day before, or nothing on the first day.
    MarkLearned(list, 0, Day(4, 1, 2027));
    // Unmarking from the 3rd leaves the mark on the 2nd; unmarking from the first study day leaves
    // no mark at all.
    EXPECT_EQ(UnmarkFrom(list, 0, Day(3, 1, 2027)), Day(2, 1, 2027));
    EXPECT_EQ(UnmarkFrom(list, 0, Day(1, 1, 2027)), std::nullopt);
    EXPECT_FALSE(list.entry(0).tracking.learnedThrough);
}

// Learned through 5 January and re-planned from 10 January: the lines up to the 5th stay, the
// rest continue from the first seif not learned.
TEST(LivingPlan, ReplanningKeepsWhatWasLearnedAndContinuesFromTheNextUnit) {
    StudyList list;
    list.append(TypedEntry{when("1/1/2027"), BavliEntry{2, 1, true, 2, 0, BavliEntry::kStartAt}});
    list.append(Kitzur(1, 1));
    StoreIdentity(list, 0);
    Change(list, 1, [&](TypedEntry& e) { e.tracking.follows = IdentityOf(list.entry(0)); });
    MarkLearned(list, 0, Day(5, 1, 2027));
    const std::vector<Line> before = LinesOf(list, 0);
    const int followerStart = LinesOf(list, 1).front().day;

    StudyList kept = list;
    const ReplanResult pace = Replan(kept, 0, ReplanRequest{Day(10, 1, 2027), std::nullopt, {}});
    // The entry is split: the continuation goes in as row 1 and keeps the old pace of 2.
    EXPECT_TRUE(pace.inserted);
    EXPECT_EQ(pace.row, 1);
    EXPECT_EQ(pace.amount, 2);
    ASSERT_EQ(kept.ListCount(), 3);
    // The continuation shares the identity of the row it was split from.
    EXPECT_EQ(IdentityOf(kept.entry(1)), IdentityOf(kept.entry(0)));
    EXPECT_EQ(ReplanCounts(kept), (std::vector<int>{0, 1, 0}));
    const std::vector<Line> old = LinesOf(kept, 0);
    // Row 0 keeps its five lines, 1 to 5 January, exactly as they were before re-planning.
    ASSERT_EQ(old.size(), 5u);
    EXPECT_TRUE(std::equal(old.begin(), old.end(), before.begin()));
    const std::vector<Line> rest = LinesOf(kept, 1);
    EXPECT_EQ(rest.front().day, Day(10, 1, 2027));
    // The continuation starts on the 10th with the text the sixth original line had, so no unit is
    // skipped or repeated.
    EXPECT_EQ(rest.front().text, before[5].text);
    EXPECT_EQ(rest[1].text, before[6].text);
    EXPECT_EQ(pace.lastDay, rest.back().day);
    // Together, the two rows study exactly as many lines as the single row did.
    EXPECT_EQ(rest.size(), before.size() - 5);
    // The follower now follows the continuation.
    EXPECT_EQ(LinesOf(kept, 2).front().day, *pace.lastDay + 1);
    EXPECT_GT(LinesOf(kept, 2).front().day, followerStart);

    // By an end date: the smallest amount that ends by it.
    StudyList until = list;
    const std::int32_t end = Day(30, 6, 2027);
    const ReplanResult byDate = Replan(until, 0, ReplanRequest{Day(10, 1, 2027), end, {}});
    EXPECT_LE(*byDate.lastDay, end);
    // The continuation is row 1 of the re-planned list. Lowering its amount by one must push its
    // end past the date, which shows the chosen amount is the smallest that works.
    TypedEntry slower = until.entry(1);
    std::get<BavliEntry>(slower.values).amount = byDate.amount - 1;
    EXPECT_GT(*LastStudyDay(slower, false), end);
}

TEST(LivingPlan, ReplanningWithNothingMarkedMovesTheEntry) {
    StudyList list;
    list.append(Kitzur(1));
    const std::uint64_t identity = IdentityOf(list.entry(0));
    const ReplanResult result = Replan(list, 0, ReplanRequest{Day(1, 2, 2027), std::nullopt, {}});
    // With nothing marked there is nothing to keep, so the entry is moved rather than split, and
    // its identity is unchanged.
    EXPECT_FALSE(result.inserted);
    ASSERT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.entry(0).schedule.startDay, Day(1, 2, 2027));
    EXPECT_EQ(list.entry(0).tracking.identity, identity);
}

TEST(LivingPlan, ReplanningRefusesWhatCannotGoOn) {
    StudyList list;
    list.append(Kitzur(221)); // 1 to 4 January
    MarkLearned(list, 0, Day(4, 1, 2027));
    StudyList expected = list;
    const auto refused = [&](ReplanRequest request, ErrorCode code) {
        try {
            Replan(list, 0, request);
            ADD_FAILURE() << "re-planned";
        } catch (const PlanError& e) {
            EXPECT_EQ(e.code(), code);
        }
        EXPECT_EQ(list, expected);
    };
    // Learned through its last study day, the entry has nothing left to re-plan.
    refused({Day(10, 1, 2027), std::nullopt, {}}, ErrorCode::EntryAllLearned);
    MarkLearned(list, 0, Day(2, 1, 2027));
    // Moving the mark back changed the list, so the copy used for comparison is taken again.
    expected = list;
    // Re-planning from the learned day itself is refused, and so is an end date that falls before
    // the from day.
    refused({Day(2, 1, 2027), std::nullopt, {}}, ErrorCode::ReplanBeforeStart);
    refused({Day(10, 1, 2027), Day(9, 1, 2027), {}}, ErrorCode::ReplanEndBeforeFrom);
}

} // namespace
} // namespace darvona
