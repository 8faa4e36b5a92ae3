#include "plan/JoinCycle.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "format/EntryCodec.h"
#include "generation/Generation.h"
#include "plan/PlanLinks.h"
#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/CycleCalendar.h"
#include "tables/MishnaTables.h"
#include "tables/PositionLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A learner who joins a world cycle studies with it: on every day from the day they join to
// the cycle's end, the joined entries study what the cycle studies that day.
namespace darvona {
namespace {

// How a walk's line begins when it starts at `place`.
std::string startText(const CyclePlace& place) {
    const auto numeral = [](int n) { return Gimatriya(n, true); };
    switch (place.unit) {
    case CycleUnit::BavliFolio:
    case CycleUnit::BavliPageSide:
        return BavliTractateName(place.book) + " " +
               BavliPositionLabel(place.position, place.unit == CycleUnit::BavliFolio);
    case CycleUnit::Mishna:
        return MishnaTractateName(place.book) + " " + numeral(place.position) + ";" +
               numeral(place.mishna);
    case CycleUnit::MishnaChapter:
        return MishnaTractateName(place.book) + " " + numeral(place.position);
    case CycleUnit::TorahChapter:
        return TorahBooks().bookName(place.book) + " " + numeral(place.position);
    case CycleUnit::NeviimChapter:
        return NeviimBooks().bookName(place.book) + " " + numeral(place.position);
    case CycleUnit::KetuvimChapter:
        return KtuvimBooks().bookName(place.book) + " " + numeral(place.position);
    }
    return {};
}

struct JoinedLine {
    std::int32_t day;
    std::string text;
};

std::vector<JoinedLine> joinedLines(const JoinRequest& request) {
    LineStore store;
    const RunContext run;
    CalcContext ctx{store, run};
    for (const JoinedEntry& joined : JoinCycle(request))
        GenerateEntry(ctx, joined.entry);
    std::vector<JoinedLine> lines;
    const LineStore::Ordered& ordered = store.ordered(false);
    for (std::size_t i = 0; i < ordered.size(); ++i)
        lines.push_back({ordered[i].day, std::string(ordered[i].text)});
    return lines;
}

// Every cycle, joined on days of the cycle before the listed one, of the listed one and of
// the two after it: the lines fall on each study day to the cycle's end and start where the
// cycle is that day.
TEST(JoinCycle, TheEntriesStudyWhatTheCycleStudiesEachDay) {
    for (const WorldCycle& cycle : WorldCycles()) {
        const std::int32_t listed = DateToDayNumber(cycle.start);
        for (const std::int32_t from :
             {listed - cycle.length + 40, listed + 3, listed + cycle.length + 17,
              listed + 2 * cycle.length + cycle.length / 2}) {
            SCOPED_TRACE(std::string(cycle.cliName) + " from " +
                         MyDateToText(DayNumberToDate(from)));
            const JoinRequest request{&cycle, from};
            const std::vector<JoinedLine> lines = joinedLines(request);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front().day, FirstStudyDayFrom(cycle, from));
            EXPECT_EQ(lines.back().day, JoinedSpan(request).last);
            std::int32_t expectedDay = lines.front().day;
            for (const JoinedLine& line : lines) {
                ASSERT_EQ(line.day, expectedDay) << line.text;
                const std::optional<CyclePlace> place = StudiedOn(cycle, line.day);
                ASSERT_TRUE(place) << line.text;
                ASSERT_EQ(line.text.rfind(startText(*place), 0), 0u)
                    << MyDateToText(DayNumberToDate(line.day)) << ": " << line.text;
                expectedDay = FirstStudyDayFrom(cycle, line.day + 1);
            }
            // The next cycle begins the day the joined entries have no more.
            EXPECT_EQ(StudiedOn(cycle, expectedDay), PlaceOfUnit(cycle, 0));
        }
    }
}

// Joined in the second cycle after the listed one, the first line is what the cycles' public
// calendars study that day (the dates worked out from the announced starts and the books'
// public counts); 929 joined on the Thursday after a cycle's end starts the next on Sunday.
TEST(JoinCycle, TwoCyclesOnTheFirstLineIsThePublicCalendars) {
    struct Case {
        const char* cycle;
        int day, month, year;
        int firstDay, firstMonth, firstYear;
        const char* text;
    };
    const Case cases[] = {
        {"daf-yomi", 9, 11, 2034, 9, 11, 2034, "ברכות ב'"},
        {"amud-yomi", 25, 9, 2053, 25, 9, 2053, "שבת ב' ע\"א"},
        {"daf-weekly", 9, 2, 2109, 10, 2, 2109, "ברכות ג'"},
        {"mishna-yomit", 10, 6, 2035, 10, 6, 2035, "יבמות י\"ד;ט' - ט\"ו;א'"},
        {"mishna-yomit", 7, 4, 2038, 7, 4, 2038, "אהלות י';א'-ב'"},
        {"perek-yomi", 29, 9, 2027, 29, 9, 2027, "אהלות י'"},
        {"nach-yomi", 10, 3, 2029, 10, 3, 2029, "תהילים א'"},
        {"929", 19, 5, 2026, 19, 5, 2026, "יהושע א'"},
        {"929", 22, 3, 2029, 25, 3, 2029, "בראשית א'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.cycle << " from " << c.day << "/" << c.month << "/" << c.year);
        const std::vector<JoinedEntry> entries =
            JoinCycle({FindWorldCycle(c.cycle), DateToDayNumber(c.day, c.month, c.year)});
        ASSERT_FALSE(entries.empty());
        const std::int32_t first = DateToDayNumber(c.firstDay, c.firstMonth, c.firstYear);
        EXPECT_EQ(entries[0].entry.schedule.startDay, first);
        EXPECT_EQ(PortionOnDay(entries[0].entry, first, PlanSettings{}), c.text);
    }
}

// Joining Nach Yomi among the Nevi'im adds the Ketuvim from the cycle's first day in them; a
// learner who joins among the Ketuvim gets them alone. Time, duration and review days are the
// learner's; the cycle's own study days are never review days.
TEST(JoinCycle, OneEntryForEachPartLeft) {
    const WorldCycle& nach = *FindWorldCycle("nach-yomi");
    JoinRequest request{&nach, DateToDayNumber(10, 2, 2025), 21 * 60, 45, 0x7f};
    const std::vector<JoinedEntry> entries = JoinCycle(request);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].entry.book(), Book::Neviim);
    EXPECT_EQ(entries[1].entry.book(), Book::Ketuvim);
    EXPECT_EQ(entries[1].entry.schedule.startDay, DateToDayNumber(15, 2, 2025));
    EXPECT_EQ(std::get<ProphetsEntry>(entries[1].entry.values),
              (ProphetsEntry{Book::Ketuvim, 1, 1, 1, 1, ProphetsEntry::kStartAt,
                             ProphetsEntry::kChapters}));
    for (const auto& [entry, followsBefore] : entries) {
        EXPECT_EQ(entry.schedule.startMinutes, 21 * 60);
        EXPECT_EQ(entry.schedule.durationMinutes, 45);
        EXPECT_EQ(entry.schedule.weekdays, StudySchedule::kEveryDay);
        EXPECT_EQ(entry.schedule.reviewDays, 0);
        EXPECT_FALSE(entry.schedule.noStudy.any());
    }
    request.from = DateToDayNumber(16, 2, 2025);
    EXPECT_EQ(JoinCycle(request).size(), 1u);

    const WorldCycle& tanach = *FindWorldCycle("929");
    const std::vector<JoinedEntry> sunday =
        JoinCycle({&tanach, DateToDayNumber(20, 7, 2018), 7 * 60, 30, 0x7f});
    ASSERT_EQ(sunday.size(), 3u);
    EXPECT_EQ(sunday[0].entry.schedule.startDay, DateToDayNumber(22, 7, 2018)); // Friday skipped
    EXPECT_EQ(sunday[0].entry.schedule.reviewDays, 0x60); // Friday and Sabbath
    EXPECT_EQ(sunday[1].entry.schedule.startDay, DateToDayNumber(2, 4, 2019));
    EXPECT_EQ(sunday[2].entry.schedule.startDay, DateToDayNumber(15, 9, 2020));
    EXPECT_FALSE(sunday[0].followsBefore);
    EXPECT_TRUE(sunday[1].followsBefore);
    EXPECT_TRUE(sunday[2].followsBefore);

    // The daily folio joins as the Bavli panel's daily-folio option; the weekly folio, which
    // walks the same folios, as a plain walk from its start.
    const auto daf = JoinCycle({FindWorldCycle("daf-yomi"), DateToDayNumber(8, 3, 2020)});
    ASSERT_EQ(daf.size(), 1u);
    EXPECT_EQ(std::get<BavliEntry>(daf[0].entry.values),
              (BavliEntry{2, 1, true, 1, 0, BavliEntry::kDailyCycle}));
    EXPECT_EQ(daf[0].entry.schedule.startMinutes, JoinRequest::kDefaultStartMinutes);
    const auto weekly = JoinCycle({FindWorldCycle("daf-weekly"), DateToDayNumber(8, 3, 2020)});
    ASSERT_EQ(weekly.size(), 1u);
    EXPECT_EQ(std::get<BavliEntry>(weekly[0].entry.values).option, BavliEntry::kStartAt);
}

// Every joined entry is one a plan can store and read back.
TEST(JoinCycle, EntriesSurviveThePlanFile) {
    for (const WorldCycle& cycle : WorldCycles()) {
        JoinRequest request{&cycle, DateToDayNumber(1, 1, 2026)};
        request.continueIntoNext = true;
        for (const JoinedEntry& joined : JoinCycle(request)) {
            EXPECT_EQ(ReadEntry(WriteEntry(joined.entry), 0), joined.entry) << cycle.cliName;
        }
    }
}

} // namespace
// Joined into a plan, each later part of a cycle follows the part before it, so that moving one
// part moves the rest, and the plan still studies what the cycle studies each day. An identical
// entry already in the plan keeps its own name: the link goes to the joined one.
TEST(JoinCycle, TheLaterPartsFollowThePartBefore) {
    const JoinRequest request{FindWorldCycle("929"), DateToDayNumber(20, 7, 2018)};
    const std::vector<JoinedEntry> entries = JoinCycle(request);
    StudyList list;
    list.append(entries.front().entry);
    ASSERT_EQ(AppendJoined(list, entries), 1);
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_FALSE(list.entry(1).tracking.follows);
    EXPECT_EQ(FollowedRow(list, 2), 1);
    EXPECT_EQ(FollowedRow(list, 3), 2);
    EXPECT_NO_THROW(CheckLinks(list));

    list.RemoveItem(0);
    const RunContext run;
    std::optional<LineStore> linked = GenerateLines(list, run);
    ASSERT_TRUE(linked);
    const std::vector<JoinedLine> alone = joinedLines(request);
    const LineStore::Ordered& ordered = linked->ordered(false);
    ASSERT_EQ(ordered.size(), alone.size());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        EXPECT_EQ(ordered[i].day, alone[i].day) << i;
        EXPECT_EQ(std::string(ordered[i].text), alone[i].text) << i;
    }
}

// Going on into the next cycle: the plan studies what the cycle studies every day through the
// next cycle's end, and the next cycle begins with its first unit k + 1 cycle lengths after the
// listed start. Its first entry follows the joined cycle's last wherever the next cycle starts
// on the first study day after it; 929's next cycle starts on the Sunday after a Wednesday, so
// there it keeps the start date instead of a link that would start it on the Thursday.
TEST(JoinCycle, ContinuingStartsTheNextCycleFromItsBeginning) {
    struct Case {
        const char* cycle;
        bool linked;
    };
    const Case cases[] = {{"daf-yomi", true},     {"amud-yomi", true},  {"daf-weekly", true},
                          {"mishna-yomit", true}, {"perek-yomi", true}, {"nach-yomi", true},
                          {"929", false}};
    ASSERT_EQ(std::size(cases), WorldCycles().size());
    for (const Case& c : cases) {
        const WorldCycle& cycle = *FindWorldCycle(c.cycle);
        const std::int32_t listed = DateToDayNumber(cycle.start);
        for (const int k : {-1, 1}) {
            JoinRequest request{&cycle, listed + k * cycle.length + cycle.length / 2};
            const int row = static_cast<int>(JoinCycle(request).size());
            request.continueIntoNext = true;
            const std::int32_t nextStart = listed + (k + 1) * cycle.length;
            SCOPED_TRACE(std::string(c.cycle) + " from " +
                         MyDateToText(DayNumberToDate(request.from)));
            StudyList list;
            AppendJoined(list, JoinCycle(request));
            ASSERT_EQ(list.ListCount(), row + cycle.partCount);
            EXPECT_EQ(list.entry(row).tracking.follows.has_value(), c.linked);
            EXPECT_EQ(list.entry(row).schedule.startDay, nextStart);
            for (int later = row + 1; later < list.ListCount(); ++later)
                EXPECT_EQ(FollowedRow(list, later), later - 1);

            const RunContext run;
            std::optional<LineStore> store = GenerateLines(list, run);
            ASSERT_TRUE(store);
            const LineStore::Ordered& lines = store->ordered(false);
            const JoinedDays days = JoinedSpan(request);
            std::int32_t expectedDay = FirstStudyDayFrom(cycle, request.from);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ASSERT_EQ(lines[i].day, expectedDay) << lines[i].text;
                const std::optional<CyclePlace> place = StudiedOn(cycle, lines[i].day);
                ASSERT_TRUE(place);
                ASSERT_EQ(std::string(lines[i].text).rfind(startText(*place), 0), 0u)
                    << MyDateToText(DayNumberToDate(lines[i].day)) << ": " << lines[i].text;
                if (i > 0 && lines[i].row == row && lines[i - 1].row != row) {
                    EXPECT_EQ(lines[i].day, nextStart);
                    EXPECT_EQ(std::string(lines[i].text).rfind(startText(PlaceOfUnit(cycle, 0)), 0),
                              0u);
                    EXPECT_EQ(lines[i - 1].day, days.last);
                }
                expectedDay = FirstStudyDayFrom(cycle, lines[i].day + 1);
            }
            EXPECT_EQ(days.nextFirst, nextStart);
            EXPECT_EQ(lines.back().day, days.nextLast);
        }
    }
}

// 929's second cycle ended with its last chapter on Wednesday 2 February 2022; the third began
// with בראשית א' on Sunday 6 February.
TEST(JoinCycle, The929ContinuationKeepsTheNextCyclesSunday) {
    JoinRequest request{FindWorldCycle("929"), DateToDayNumber(20, 7, 2018)};
    request.continueIntoNext = true;
    const std::vector<JoinedEntry> entries = JoinCycle(request);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_FALSE(entries[3].followsBefore);
    EXPECT_EQ(entries[3].entry.schedule.startDay, DateToDayNumber(6, 2, 2022));
    EXPECT_EQ(JoinedSpan(request).last, DateToDayNumber(2, 2, 2022));
    StudyList list;
    AppendJoined(list, entries);
    EXPECT_FALSE(list.entry(3).tracking.follows);
    EXPECT_EQ(PortionOnDay(list.entry(3), DateToDayNumber(6, 2, 2022), PlanSettings{}),
              "בראשית א'");
    EXPECT_EQ(PortionOnDay(list.entry(2), DateToDayNumber(2, 2, 2022), PlanSettings{}),
              KtuvimBooks().bookName(KtuvimBooks().bookCount()) + " ל\"ו");
}

} // namespace darvona
