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
    for (const TypedEntry& entry : JoinCycle(request))
        GenerateEntry(ctx, entry);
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
        const std::vector<TypedEntry> entries =
            JoinCycle({FindWorldCycle(c.cycle), DateToDayNumber(c.day, c.month, c.year)});
        ASSERT_FALSE(entries.empty());
        const std::int32_t first = DateToDayNumber(c.firstDay, c.firstMonth, c.firstYear);
        EXPECT_EQ(entries[0].schedule.startDay, first);
        EXPECT_EQ(PortionOnDay(entries[0], first, PlanSettings{}), c.text);
    }
}

// Joining Nach Yomi among the Nevi'im adds the Ketuvim from the cycle's first day in them; a
// learner who joins among the Ketuvim gets them alone. Time, duration and review days are the
// learner's; the cycle's own study days are never review days.
TEST(JoinCycle, OneEntryForEachPartLeft) {
    const WorldCycle& nach = *FindWorldCycle("nach-yomi");
    JoinRequest request{&nach, DateToDayNumber(10, 2, 2025), 21 * 60, 45, 0x7f};
    const std::vector<TypedEntry> entries = JoinCycle(request);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].book(), Book::Neviim);
    EXPECT_EQ(entries[1].book(), Book::Ketuvim);
    EXPECT_EQ(entries[1].schedule.startDay, DateToDayNumber(15, 2, 2025));
    EXPECT_EQ(std::get<ProphetsEntry>(entries[1].values),
              (ProphetsEntry{Book::Ketuvim, 1, 1, 1, 1, ProphetsEntry::kStartAt,
                             ProphetsEntry::kChapters}));
    for (const TypedEntry& entry : entries) {
        EXPECT_EQ(entry.schedule.startMinutes, 21 * 60);
        EXPECT_EQ(entry.schedule.durationMinutes, 45);
        EXPECT_EQ(entry.schedule.weekdays, StudySchedule::kEveryDay);
        EXPECT_EQ(entry.schedule.reviewDays, 0);
        EXPECT_FALSE(entry.schedule.noStudy.any());
    }
    request.from = DateToDayNumber(16, 2, 2025);
    EXPECT_EQ(JoinCycle(request).size(), 1u);

    const WorldCycle& tanach = *FindWorldCycle("929");
    const std::vector<TypedEntry> sunday =
        JoinCycle({&tanach, DateToDayNumber(20, 7, 2018), 7 * 60, 30, 0x7f});
    ASSERT_EQ(sunday.size(), 3u);
    EXPECT_EQ(sunday[0].schedule.startDay, DateToDayNumber(22, 7, 2018)); // the Friday skipped
    EXPECT_EQ(sunday[0].schedule.reviewDays, 0x60);                       // Friday and Sabbath
    EXPECT_EQ(sunday[1].schedule.startDay, DateToDayNumber(2, 4, 2019));
    EXPECT_EQ(sunday[2].schedule.startDay, DateToDayNumber(15, 9, 2020));

    // The daily folio joins as the Bavli panel's daily-folio option.
    const auto daf = JoinCycle({FindWorldCycle("daf-yomi"), DateToDayNumber(8, 3, 2020)});
    ASSERT_EQ(daf.size(), 1u);
    EXPECT_EQ(std::get<BavliEntry>(daf[0].values),
              (BavliEntry{2, 1, true, 1, 0, BavliEntry::kDailyCycle}));
    EXPECT_EQ(daf[0].schedule.startMinutes, JoinRequest::kDefaultStartMinutes);
}

// Every joined entry is one a plan can store and read back.
TEST(JoinCycle, EntriesSurviveThePlanFile) {
    for (const WorldCycle& cycle : WorldCycles()) {
        for (const TypedEntry& entry : JoinCycle({&cycle, DateToDayNumber(1, 1, 2026)})) {
            EXPECT_EQ(ReadEntry(WriteEntry(entry), 0), entry) << cycle.cliName;
        }
    }
}

} // namespace
// Joined into a plan, each later part of a cycle follows the part before it, so that moving one
// part moves the rest, and the plan still studies what the cycle studies each day. An identical
// entry already in the plan keeps its own name: the link goes to the joined one.
TEST(JoinCycle, TheLaterPartsFollowThePartBefore) {
    const JoinRequest request{FindWorldCycle("929"), DateToDayNumber(20, 7, 2018)};
    const std::vector<TypedEntry> entries = JoinCycle(request);
    StudyList list;
    list.append(entries.front());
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

} // namespace darvona
