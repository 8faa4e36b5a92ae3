/*
 * Writes a small fixed set of schedule lines as an iCalendar file through WriteSchedule and reads
 * it back with libical. The tests check dates, times, durations, escaping, folding, calendar
 * properties, festival descriptions, reminders, grouping, the DTSTAMP source and the calendar
 * name. Tests that set SOURCE_DATE_EPOCH or the current Clock restore them afterwards, because
 * every later write reads that process-wide state.
 */
#include "ParsedCalendar.h"
#include "calendar/Clock.h"
#include "errors/PlanError.h"
#include "format/ICalendarWriter.h"
#include "format/ScheduleWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

namespace darvona {
namespace {

using test::ParseCalendar;
using test::ParsedCalendar;
using test::ParsedEvent;

// Every event from a write with this stamp must carry DTSTAMP 20231114T221320Z.
constexpr std::chrono::sys_seconds kStamp{std::chrono::seconds{1'700'000'000}};

// Portion texts with what a calendar file must escape, and one far wider than a line.
const std::string kWide = "משנה ברורה, הלכות ציצית; סימן ח' סעיף א' עד סימן ט' סעיף ג' \\ "
                          "ועוד הרבה טקסט עברי ארוך שאינו נכנס בשורה אחת";
// Each line holds the day number, the start in minutes and the duration in minutes: 0420 is 420
// minutes, or 07:00, and 1439 is 23:59.
const std::string kLines[] = {
    "739000|0000|0000||||הלכות נטילת ידיים",            // a heading: all day
    "739000|0420|0090||||משנ\"ב: א';ו' - ב';א', ברכות", // 07:00, an hour and a half
    "739001|0000|0030||||קיצוש\"ע: ג';א'",              // a study at midnight
    "739001|1439|0000||||" + kWide,                     // 23:59, no duration
};

// "day|start|duration|||text" as a line of the store.
void Add(LineStore& store, std::string_view text) {
    // Parses the decimal field before the next bar and consumes it along with the bar. std::stoi
    // throws on a non-number.
    const auto number = [&text] {
        const auto bar = text.find('|');
        const int value = std::stoi(std::string(text.substr(0, bar)));
        text.remove_prefix(bar + 1);
        return value;
    };
    ScheduleLine line;
    line.day = number();
    line.startMinutes = static_cast<std::int16_t>(number());
    line.durationMinutes = static_cast<std::int16_t>(number());
    // The text is whatever follows the last bar, so the empty fields are skipped and a text must
    // not contain a bar itself.
    line.text = text.substr(text.rfind('|') + 1);
    store.add(line);
}

LineStore Store() {
    LineStore store;
    for (const std::string& line : kLines)
        Add(store, line);
    return store;
}

OutputOptions CalendarFile() {
    OutputOptions options;
    options.OptOutlook = ScheduleFormat::ICalendar;
    return options;
}

// By default the name contains a comma and a semicolon, which the writer has to escape, and the
// stamp is fixed.
std::string Write(const OutputOptions& options, LineStore store = Store(),
                  CalendarFileInfo info = {"לימוד, יומי; שלי", kStamp}, PlanSettings plan = {}) {
    std::ostringstream out;
    WriteSchedule(out, store, options, {}, info, plan);
    return out.str();
}

TEST(ICalendarReadBack, EventsComeBackExactly) {
    const std::string text = Write(CalendarFile());
    EXPECT_EQ(test::BadPhysicalLines(text), std::vector<std::string>{});
    const ParsedCalendar calendar = ParseCalendar(text);
    ASSERT_TRUE(calendar.parsed);
    EXPECT_EQ(calendar.errors, 0);
    struct Expected {
        bool allDay;
        int day, hour, minute, duration;
        std::string summary, description;
    };
    // Day 739000 reads back as 24 April 2024. A heading becomes an all-day event whose duration
    // libical reports as a full day.
    const Expected expected[] = {
        {true, 24, 0, 0, 24 * 60, "הלכות נטילת ידיים", "ט\"ז ניסן ה'תשפ\"ד"},
        {false, 24, 7, 0, 90, "משנ\"ב: א';ו' - ב';א', ברכות", "ט\"ז ניסן ה'תשפ\"ד"},
        {false, 25, 0, 0, 30, "קיצוש\"ע: ג';א'", "י\"ז ניסן ה'תשפ\"ד"},
        {false, 25, 23, 59, 0, kWide, "י\"ז ניסן ה'תשפ\"ד"},
    };
    ASSERT_EQ(calendar.events.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const ParsedEvent& event = calendar.events[i];
        const Expected& e = expected[i];
        EXPECT_EQ(event.allDay, e.allDay);
        // Timed events must be floating, with no TZID and no UTC marker.
        EXPECT_TRUE(event.allDay || event.floating);
        EXPECT_EQ(event.year, 2024);
        EXPECT_EQ(event.month, 4);
        EXPECT_EQ(event.day, e.day);
        EXPECT_EQ(event.hour, e.hour);
        EXPECT_EQ(event.minute, e.minute);
        EXPECT_EQ(event.durationMinutes, e.duration);
        EXPECT_EQ(event.summary, e.summary);
        EXPECT_EQ(event.description, e.description);
        EXPECT_EQ(event.stamp, "20231114T221320Z");
        // With no reminder set, no VALARM is written.
        EXPECT_FALSE(event.alarmMinutesBefore);
    }
    std::set<std::string> uids;
    for (const ParsedEvent& event : calendar.events)
        uids.insert(event.uid);
    EXPECT_EQ(uids.size(), calendar.events.size());
    // The calendar's own lines, which libical keeps as it read them.
    EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Darvona//Darvona ", 0), 0u);
    EXPECT_NE(text.find("\r\nCALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n"
                        "X-WR-CALNAME:לימוד\\, יומי\\; שלי\r\n"),
              std::string::npos);
    // The file must end with the closing line and its CR LF.
    EXPECT_EQ(text.substr(text.size() - 15), "END:VCALENDAR\r\n");
}

// 16 and 17 Nisan 5784: the second day of Pesach outside the Land of Israel, an intermediate
// day in it.
TEST(ICalendarReadBack, FestivalGoesUnderTheDate) {
    OutputOptions options = CalendarFile();
    // Festival names follow the Hebrew date in the description, on a new line.
    options.ChkFestivals = true;
    const ParsedCalendar inIsrael = ParseCalendar(Write(options));
    ASSERT_EQ(inIsrael.events.size(), 4u);
    EXPECT_EQ(inIsrael.events[0].description, "ט\"ז ניסן ה'תשפ\"ד\nא' חוהמ\"פ");
    EXPECT_EQ(inIsrael.events[3].description, "י\"ז ניסן ה'תשפ\"ד\nב' חוהמ\"פ");
    // Setting the first PlanSettings field gives the other reading of the same date, and event 1
    // falls on day 739000.
    EXPECT_EQ(
        ParseCalendar(Write(options, Store(), {"לימוד, יומי; שלי", kStamp}, PlanSettings{true}))
            .events[1]
            .description,
        "ט\"ז ניסן ה'תשפ\"ד\nב' פסח(יו\"ט שני)");
}

TEST(ICalendarReadBack, ReminderAndGrouping) {
    OutputOptions options = CalendarFile();
    options.reminderMinutes = 15;
    options.ChkGrouping = true;
    LineStore store = Store();
    // The added midnight line on day 739001 joins the existing midnight study, so grouping still
    // leaves four events and joins the texts with ". ".
    Add(store, "739001|0000|0030||||תורה");
    const ParsedCalendar calendar = ParseCalendar(Write(options, std::move(store)));
    ASSERT_EQ(calendar.errors, 0);
    ASSERT_EQ(calendar.events.size(), 4u);
    const ParsedEvent& grouped = calendar.events[2];
    EXPECT_EQ(grouped.summary, "קיצוש\"ע: ג';א'. תורה");
    for (const ParsedEvent& event : calendar.events) {
        EXPECT_EQ(event.alarmMinutesBefore, 15) << event.summary;
        EXPECT_EQ(event.alarmAction, "DISPLAY");
        EXPECT_EQ(event.alarmDescription, event.summary);
    }

    options.reminderMinutes = 0;
    // A reminder of 0 minutes still writes an alarm, at the start, which is different from setting
    // no reminder.
    EXPECT_EQ(ParseCalendar(Write(options)).events[1].alarmMinutesBefore, 0);
}

TEST(ICalendarReadBack, StampFromSourceDateEpochOtherwiseTheClock) {
    const OutputOptions options = CalendarFile();
    ::setenv("SOURCE_DATE_EPOCH", "86400", 1);
    // Without a given stamp, the writer takes it from SOURCE_DATE_EPOCH when that is set, so two
    // writes come out identical.
    const std::string first = Write(options, Store(), {"plan", std::nullopt});
    const std::string second = Write(options, Store(), {"plan", std::nullopt});
    ::setenv("SOURCE_DATE_EPOCH", "253402300799", 1);
    const std::string last = Write(options, Store(), {"plan", std::nullopt});
    ::unsetenv("SOURCE_DATE_EPOCH");
    const std::string clock = Write(options, Store(), {"plan", std::nullopt});
    EXPECT_EQ(first, second);
    EXPECT_EQ(ParseCalendar(first).events[0].stamp, "19700102T000000Z");
    // 253402300799 is the largest value accepted, and it maps to the last second of year 9999.
    EXPECT_EQ(ParseCalendar(last).events[0].stamp, "99991231T235959Z");
    const std::string clockStamp = ParseCalendar(clock).events[0].stamp;
    // With the variable unset the stamp comes from the real clock, so only its lower bound,
    // compared as a string, and its UTC suffix are checked.
    EXPECT_GE(clockStamp, "2024") << clockStamp;
    EXPECT_EQ(clockStamp.back(), 'Z');
}

// Without SOURCE_DATE_EPOCH the stamp is the clock's present moment.
TEST(ICalendarReadBack, StampFromTheClock) {
    // 365 days after the epoch gives 1 January 1971.
    const FixedClock clock(0, std::chrono::sys_seconds{std::chrono::seconds{86400 * 365}});
    Clock::setCurrent(&clock);
    const std::string text = Write(CalendarFile(), Store(), {"plan", std::nullopt});
    // The process-wide clock is cleared right after the write, so later tests use the real clock
    // again.
    Clock::setCurrent(nullptr);
    EXPECT_EQ(ParseCalendar(text).events[0].stamp, "19710101T000000Z");
}

// Thousands of entries at one time make one grouped event whose summary is folded over many
// lines: the room the writer sets aside for an event must hold it (a debug build asserts it).
TEST(ICalendarReadBack, OneGroupOfThousandsOfEntries) {
    LineStore store;
    for (int entry = 0; entry < 5000; ++entry) {
        // Each line gets its own entry index before it is added, so all 5000 entries share one day
        // and time.
        store.setEntry(static_cast<std::uint64_t>(entry), entry);
        Add(store, "739000|0420|0030||||משנ\"ב: א';ו', \\ ;" + std::to_string(entry));
    }
    OutputOptions options = CalendarFile();
    options.ChkGrouping = true;
    options.reminderMinutes = 10;
    const ParsedCalendar calendar = ParseCalendar(Write(options, std::move(store)));
    ASSERT_EQ(calendar.errors, 0);
    ASSERT_EQ(calendar.events.size(), 1u);
    const std::string& summary = calendar.events[0].summary;
    // The summary must start with entry 0's text, followed by the next text.
    EXPECT_EQ(summary.rfind("משנ\"ב: א';ו', \\ ;0. משנ\"ב: ", 0), 0u);
    // In text order ";999" comes last.
    EXPECT_EQ(summary.substr(summary.size() - 5), " ;999");
    EXPECT_EQ(calendar.events[0].alarmDescription, calendar.events[0].summary);
}

// A value that is set but is no time would make two runs differ without a word: refused, as
// reproducible-build tools refuse it.
TEST(ICalendarReadBack, AMalformedSourceDateEpochIsRefused) {
    // Rejects non-digits, a sign, trailing characters, an exponent, leading space, one past the
    // largest accepted value, and the empty string. Each must throw with the offending value as
    // the first value.
    for (const char* value : {"abc", "-1", "5x", "1e9", " 5", "253402300800", ""}) {
        ::setenv("SOURCE_DATE_EPOCH", value, 1);
        try {
            Write(CalendarFile(), Store(), {"plan", std::nullopt});
            ADD_FAILURE() << '"' << value << "\": no error";
        } catch (const PlanError& e) {
            EXPECT_EQ(e.code(), ErrorCode::SourceDateEpochInvalid) << value;
            EXPECT_EQ(e.values().front(), value);
        }
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
}

TEST(ICalendarReadBack, EmptyStoreIsAnEmptyCalendar) {
    LineStore empty;
    // An empty store still writes a complete calendar, and an empty name falls back to the default
    // calendar name.
    const std::string text = Write(CalendarFile(), std::move(empty), {"", kStamp});
    const ParsedCalendar calendar = ParseCalendar(text);
    EXPECT_TRUE(calendar.parsed);
    EXPECT_EQ(calendar.errors, 0);
    EXPECT_TRUE(calendar.events.empty());
    EXPECT_NE(text.find("\r\nX-WR-CALNAME:Darvona\r\n"), std::string::npos);
}

TEST(ICalendarReadBack, CalendarNameIsThePlanFileName) {
    // Only the directory and the last extension are removed.
    EXPECT_EQ(CalendarName("/home/u/תוכניות/שנה א.lst"), "שנה א");
    EXPECT_EQ(CalendarName("plan.v2.lst"), "plan.v2");
    EXPECT_EQ(CalendarName(""), "Darvona");
    // A byte that is not valid UTF-8 becomes U+FFFD, encoded as EF BF BD.
    EXPECT_EQ(CalendarName("bad\xFFname.lst"), "bad\xEF\xBF\xBDname");
}

} // namespace
} // namespace darvona
