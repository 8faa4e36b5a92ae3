#include "ParsedCalendar.h"
#include "format/EntryCodec.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"
#include "plan/Books.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace darvona {
namespace {

using test::ParseCalendar;
using test::ParsedCalendar;
using test::ParsedEvent;

StudyEntry Entry(Book book, const std::string& time, const std::string& during,
                 std::initializer_list<std::string> from5) {
    StudyEntry entry;
    entry.setField(1, "1/1/2027");
    entry.setField(2, time);
    entry.setField(3, during);
    entry.setField(4, std::string(BookName(book)));
    int k = 5;
    for (const std::string& field : from5)
        entry.setField(k++, field);
    entry.setField(15, "1234500");
    return entry;
}

// Every book with a calculator, each over a short stretch: a weekly portion, one book of the
// Prophets and of the Writings (by verses and by chapters), a tractate of Mishnayot, a tractate
// of the Talmud by page sides, a topic of the Mishna Berura with its headings (all-day events)
// and its pages, the last simanim of the Kitzur. Two of them share a start time, so grouping has
// work; a copy of one entry makes events that differ in nothing but their UIDs.
StudyList SamplePlan() {
    StudyList list;
    for (const StudyEntry& entry : {
             Entry(Book::Torah, "06:30", "00:45", {"1", "1", "1", "9", "3", "2", "1"}),
             Entry(Book::Neviim, "07:00", "01:15", {"1", "1", "1", "4", "2", "", "1"}),
             Entry(Book::Ketuvim, "07:00", "00:20", {"5", "1", "", "2", "2", "", "2"}),
             Entry(Book::Mishnayot, "12:00", "00:10", {"4", "1,1,4", "3", "1", "1"}),
             Entry(Book::Bavli, "21:00", "01:00", {"5", "1", "1", "5", "2", "0"}),
             Entry(Book::MishnaBerura, "00:00", "00:30",
                   {"1", "1", "1", "1", "1", "1", "1", "5", "1", "1"}),
             Entry(Book::MishnaBerura, "22:00", "00:30", {"2", "", "", "5", "", "3", "3"}),
             Entry(Book::Kitzur, "23:59", "00:00", {"215", "1", "3"}),
             Entry(Book::Kitzur, "23:59", "00:00", {"215", "1", "3"}),
             Entry(Book::Chinuch, "08:00", "00:30", {"1", "1", "3", "1"}),
         })
        list.append(ReadEntry(entry, list.ListCount()));
    return list;
}

std::string Write(const StudyList& list, const OutputOptions& options) {
    std::optional<LineStore> store = GenerateLines(list, RunContext{});
    EXPECT_TRUE(store);
    std::ostringstream out;
    WriteSchedule(out, *store, options, {}, {"sample", std::chrono::sys_seconds{}});
    return out.str();
}

// A personal line of the columns date, start time, duration and text, tab-separated.
struct PersonalLine {
    int day = 0, month = 0, year = 0, startMinutes = 0, durationMinutes = 0;
    std::string text;
};

std::vector<PersonalLine> ReadPersonal(const std::string& file) {
    std::vector<PersonalLine> lines;
    std::istringstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        PersonalLine parsed;
        int startHour = 0, startMinute = 0, hours = 0, minutes = 0, consumed = 0;
        EXPECT_EQ(std::sscanf(line.c_str(), "%d/%d/%d\t%d:%d\t%d:%d\t%n", &parsed.day,
                              &parsed.month, &parsed.year, &startHour, &startMinute, &hours,
                              &minutes, &consumed),
                  7)
            << line;
        parsed.startMinutes = startHour * 60 + startMinute;
        parsed.durationMinutes = hours * 60 + minutes;
        parsed.text = line.substr(static_cast<std::size_t>(consumed));
        EXPECT_EQ(parsed.text.substr(parsed.text.size() - 2), "\t\r") << line;
        parsed.text.resize(parsed.text.size() - 2);
        lines.push_back(parsed);
    }
    return lines;
}

// The calendar file holds the personal format's lines: same count and order, same dates,
// times, durations and texts, with and without grouping and the book label.
TEST(CrossFormat, EventsMatchThePersonalLinesOfEveryBook) {
    const StudyList plan = SamplePlan();
    for (const bool grouping : {false, true}) {
        for (const bool label : {false, true}) {
            SCOPED_TRACE(std::string(grouping ? "grouped" : "not grouped") +
                         (label ? ", with book label" : ""));
            OutputOptions personal;
            personal.ChkWeekDay = false;
            personal.ChkTime = personal.ChkDuring = true;
            personal.TxtSplit = "\t";
            personal.ChkGrouping = grouping;
            personal.ChkSeferName = label;
            OutputOptions calendarFile = personal;
            calendarFile.OptOutlook = ScheduleFormat::ICalendar;

            const std::vector<PersonalLine> lines = ReadPersonal(Write(plan, personal));
            const ParsedCalendar calendar = ParseCalendar(Write(plan, calendarFile));
            ASSERT_TRUE(calendar.parsed);
            EXPECT_EQ(calendar.errors, 0);
            ASSERT_EQ(calendar.events.size(), lines.size());
            ASSERT_GT(lines.size(), 500u);
            std::set<std::string> uids;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const PersonalLine& line = lines[i];
                const ParsedEvent& event = calendar.events[i];
                SCOPED_TRACE(line.text);
                EXPECT_EQ(event.day, line.day);
                EXPECT_EQ(event.month, line.month);
                EXPECT_EQ(event.year, line.year);
                const bool heading = line.startMinutes == 0 && line.durationMinutes == 0;
                EXPECT_EQ(event.allDay, heading);
                if (!heading) {
                    EXPECT_EQ(event.hour * 60 + event.minute, line.startMinutes);
                    EXPECT_EQ(event.durationMinutes, line.durationMinutes);
                }
                EXPECT_EQ(event.summary, line.text);
                uids.insert(event.uid);
            }
            EXPECT_EQ(uids.size(), lines.size()) << "UIDs are unique in the file";
        }
    }
}

std::vector<std::string> Uids(const StudyList& list) {
    OutputOptions options;
    options.OptOutlook = ScheduleFormat::ICalendar;
    std::vector<std::string> uids;
    for (const ParsedEvent& event : ParseCalendar(Write(list, options)).events)
        uids.push_back(event.uid);
    return uids;
}

StudyList Kitzur(const std::string& time, const std::string& during, const std::string& siman,
                 const std::string& perDay) {
    StudyList list;
    list.append(ReadEntry(Entry(Book::Kitzur, time, during, {siman, "1", perDay}), 0));
    return list;
}

// Importing a regenerated schedule updates its events: an entry keeps its UIDs when the plan is
// written again or its amount or duration change, and gets new ones where it starts elsewhere.
TEST(CrossFormat, UidsNameTheEntryDayAndTime) {
    const std::vector<std::string> uids = Uids(SamplePlan());
    EXPECT_EQ(Uids(SamplePlan()), uids);

    const std::vector<std::string> base = Uids(Kitzur("08:00", "00:30", "200", "3"));
    const std::vector<std::string> moreADay = Uids(Kitzur("08:00", "00:45", "200", "5"));
    ASSERT_LT(moreADay.size(), base.size());
    EXPECT_TRUE(std::equal(moreADay.begin(), moreADay.end(), base.begin()));
    for (const StudyList& other :
         {Kitzur("08:00", "00:30", "201", "3"), Kitzur("09:00", "00:30", "200", "3")})
        EXPECT_NE(Uids(other).front(), base.front());
}

// The daf-yomi cycle from Berakhot 2 to the end of Niddah: one event a day.
TEST(CrossFormat, WholeTalmudCycle) {
    StudyList list;
    StudyEntry entry = Entry(Book::Bavli, "07:00", "01:00", {"1", "1", "1", "0", "1", "1"});
    entry.setField(15, "1234567");
    list.append(ReadEntry(entry, 0));
    OutputOptions options;
    options.OptOutlook = ScheduleFormat::ICalendar;
    options.reminderMinutes = 10;
    const std::string text = Write(list, options);
    EXPECT_EQ(test::BadPhysicalLines(text), std::vector<std::string>{});
    const ParsedCalendar calendar = ParseCalendar(text);
    EXPECT_EQ(calendar.errors, 0);
    ASSERT_EQ(calendar.events.size(), 2711u);
    const ParsedEvent& last = calendar.events.back();
    EXPECT_EQ(last.year * 10000 + last.month * 100 + last.day, 20340603);
}

} // namespace
} // namespace darvona
