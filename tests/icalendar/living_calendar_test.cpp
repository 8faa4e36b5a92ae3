// The study of a day and re-planning, read against the calendar file a calendar program sees.
#include "ParsedCalendar.h"
#include "Schedules.h"
#include "StoredEntries.h"
#include "calendar/GregorianCalendar.h"
#include "format/EntryCodec.h"
#include "format/ScheduleWriter.h"
#include "generation/DayStudy.h"
#include "generation/Generation.h"
#include "generation/Marking.h"
#include "plan/PlanLinks.h"
#include "planner/Replan.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <tuple>

namespace darvona {
namespace {

using test::ParseCalendar;
using test::ParsedEvent;

constexpr std::chrono::sys_seconds kStamp{std::chrono::seconds{1'700'000'000}};

std::vector<ParsedEvent> Events(const StudyList& list, bool withLabels) {
    OutputOptions options;
    options.OptOutlook = ScheduleFormat::ICalendar;
    options.ChkSeferName = withLabels;
    std::optional<LineStore> store = GenerateLines(list, RunContext{});
    std::ostringstream out;
    WriteSchedule(out, *store, options, {}, {"plan", kStamp, ReplanCounts(list)}, list.settings());
    return ParseCalendar(out.str()).events;
}

using Moment = std::tuple<int, int, std::string>; // start minutes, kind, text

// For random plans of every kind of walk and random days, the day's study is exactly that day's
// events: the same starts and texts, headings as all-day events.
TEST(LivingCalendar, TheStudyOfADayIsThatDaysEvents) {
    const StudyEntry kinds[] = {test::kTorah,      test::kTorahPortion, test::kBavli,
                                test::kBavliSides, test::kMishnayot,    test::kMishnaBerura,
                                test::kMBPages,    test::kNeviim,       test::kKitzur,
                                test::kChinuch};
    std::mt19937 random(20270101);
    for (int plan = 0; plan < 8; ++plan) {
        StudyList list;
        const int entries = 1 + static_cast<int>(random() % 5);
        for (int row = 0; row < entries; ++row) {
            StudyEntry stored = kinds[random() % std::size(kinds)];
            stored.setField(1, std::to_string(1 + random() % 28) + "/1/2005");
            stored.setField(2, random() % 2 != 0 ? "08:00" : "20:30");
            if (random() % 3 == 0)
                stored.setField(17, ""), stored.setField(15, "1234560"),
                    stored.setField(17, "0000007");
            list.append(ReadEntry(stored, row));
        }
        const bool withLabels = random() % 2 != 0;
        const std::vector<ParsedEvent> events = Events(list, withLabels);
        std::map<std::int32_t, std::vector<std::pair<int, std::string>>> byDay;
        for (const ParsedEvent& e : events)
            byDay[DateToDayNumber(e.day, e.month, e.year)].emplace_back(
                e.allDay ? 0 : e.hour * 60 + e.minute, e.summary);
        for (int probe = 0; probe < 6; ++probe) {
            const std::int32_t day = DateToDayNumber(1, 1, 2005) + static_cast<int>(random() % 200);
            const DayStudy study = StudyOfDay(list, day, withLabels);
            std::vector<std::pair<int, std::string>> lines;
            for (const DayLine& line : study.lines) {
                lines.emplace_back(line.startMinutes, line.text);
                EXPECT_EQ(line.kind == LineKind::Heading,
                          line.durationMinutes == 0 && line.startMinutes == 0)
                    << line.text;
            }
            EXPECT_EQ(lines, byDay[day]) << "plan " << plan << " day " << day;
        }
    }
}

std::map<std::string, ParsedEvent> ByUid(const std::vector<ParsedEvent>& events) {
    std::map<std::string, ParsedEvent> byUid;
    for (const ParsedEvent& e : events)
        byUid[e.uid] = e;
    return byUid;
}

// After a re-plan, what was learned keeps its events; a day and time the entry still studies
// keeps its UID with the new text and a higher SEQUENCE.
TEST(LivingCalendar, ReplanningKeepsUidsAndRaisesTheSequence) {
    StudyList list;
    list.append(TypedEntry{test::when("1/1/2027"), KitzurEntry{1, 1, 2}});
    const std::int32_t learned = DateToDayNumber(5, 1, 2027);
    MarkLearned(list, 0, learned);
    const auto before = ByUid(Events(list, true));
    Replan(list, 0, ReplanRequest{DateToDayNumber(7, 1, 2027), std::nullopt, {}});
    const auto after = ByUid(Events(list, true));
    int kept = 0, changed = 0;
    for (const auto& [uid, event] : after) {
        const auto old = before.find(uid);
        const std::int32_t day = DateToDayNumber(event.day, event.month, event.year);
        if (day <= learned) {
            ASSERT_NE(old, before.end()) << uid;
            EXPECT_EQ(event.summary, old->second.summary);
            EXPECT_EQ(event.sequence, 0);
            ++kept;
        } else {
            EXPECT_EQ(event.sequence, 1);
            // The days the entry studied before keep their UIDs; the later ones are new.
            if (old != before.end())
                changed += event.summary != old->second.summary ? 1 : 0;
        }
    }
    EXPECT_EQ(kept, 5);
    EXPECT_GT(changed, 100);
}

} // namespace
} // namespace darvona
