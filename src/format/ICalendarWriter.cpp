#include "format/ICalendarWriter.h"

#include "calendar/Clock.h"
#include "errors/PlanError.h"
#include "format/DayTexts.h"
#include "format/ICalendarText.h"
#include "schedule/OutputLines.h"
#include "text/HexIdentity.h"
#include "text/StableHash.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace darvona {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kDefaultName = "Darvona";
constexpr std::string_view kUidDomain = "@darvona";
// 31 December 9999 23:59:59 UTC: a DTSTAMP has four digits for its year.
constexpr long long kLastStampSecond = 253'402'300'799LL;
// The text is built in memory and handed to the stream in pieces of about this size.
constexpr std::size_t kFlushBytes = 1 << 16;

constexpr std::string_view kCalendarStart = "BEGIN:VCALENDAR\r\n"
                                            "VERSION:2.0\r\n"
                                            "PRODID:-//Darvona//Darvona " DARVONA_VERSION "//HE\r\n"
                                            "CALSCALE:GREGORIAN\r\n"
                                            "METHOD:PUBLISH\r\n";
constexpr std::string_view kCalendarEnd = "END:VCALENDAR\r\n";
constexpr std::string_view kSummary = "SUMMARY:";
constexpr std::string_view kDescription = "DESCRIPTION:";

void AppendDigits(std::string& out, int value, int width) {
    std::array<char, 12> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    for (auto length = end - digits.data(); length < width; ++length)
        out += '0';
    out.append(digits.data(), end);
}

// An RFC 5545 duration of whole minutes: PT1H30M, PT45M, PT2H, PT0M.
std::string DurationText(int minutes) {
    std::string text = "PT";
    if (minutes >= 60) {
        AppendDigits(text, minutes / 60, 1);
        text += 'H';
    }
    if (minutes % 60 != 0 || minutes == 0) {
        AppendDigits(text, minutes % 60, 1);
        text += 'M';
    }
    return text;
}

std::string StampText(std::chrono::sys_seconds stamp) {
    using namespace std::chrono;
    const sys_days day = floor<days>(stamp);
    const year_month_day date{day};
    const hh_mm_ss time{stamp - day};
    std::string text;
    AppendDigits(text, static_cast<int>(date.year()), 4);
    AppendDigits(text, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    AppendDigits(text, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    text += 'T';
    AppendDigits(text, static_cast<int>(time.hours().count()), 2);
    AppendDigits(text, static_cast<int>(time.minutes().count()), 2);
    AppendDigits(text, static_cast<int>(time.seconds().count()), 2);
    text += 'Z';
    return text;
}

// The identity of an event: its entry's, or for a group of lines all their entries' in order.
std::uint64_t GroupIdentity(const LineStore::Ordered& lines, const OutputLine& group) {
    if (group.next - group.first == 1)
        return group.head.entry;
    std::uint64_t identity = kStableHashStart;
    for (std::size_t at = group.first; at < group.next; ++at)
        identity = StableHash(lines[at].entry, identity);
    return identity;
}

// The SEQUENCE of an event: the highest of its lines' entries.
int GroupSequence(const LineStore::Ordered& lines, const OutputLine& group,
                  const std::vector<int>& sequenceOfRow) {
    int sequence = 0;
    for (std::size_t at = group.first; at < group.next; ++at) {
        const auto row = static_cast<std::size_t>(lines[at].row);
        if (row < sequenceOfRow.size())
            sequence = std::max(sequence, sequenceOfRow[row]);
    }
    return sequence;
}

// Writes at a place in memory that has room for what is written; the event writer makes room
// once per event, so the many short pieces of an event cost no checks of their own.
class Cursor {
  public:
    explicit Cursor(char* at) : m_at(at) {}
    char* at() const { return m_at; }

    // std::copy, not memcpy: an empty view may have no data pointer at all.
    void put(std::string_view text) { m_at = std::copy(text.begin(), text.end(), m_at); }
    void put(char c) { *m_at++ = c; }
    void twoDigits(int value) { // [0, 99]
        m_at[0] = static_cast<char>('0' + value / 10);
        m_at[1] = static_cast<char>('0' + value % 10);
        m_at += 2;
    }
    // "YYYYMMDDTHHMM" of a floating local time; minutes in [0, 1439].
    void localTime(std::string_view date, int minutes) {
        put(date);
        put('T');
        twoDigits(minutes / 60);
        twoDigits(minutes % 60);
    }
    void number(int value) { m_at = std::to_chars(m_at, m_at + 11, value).ptr; }
    void hex(std::uint64_t value) { m_at = WriteHexIdentity(m_at, value); }
    void foldedLine(std::string_view name, std::string_view value) {
        m_at = WriteFoldedLine(m_at, name, value);
    }

  private:
    char* m_at;
};

// The memory the file is built in, handed to the stream in pieces of about kFlushBytes.
class OutputBuffer {
  public:
    explicit OutputBuffer(std::ostream& out) : m_out(out) { grow(2 * kFlushBytes); }

    // A cursor with room for `octets` more.
    Cursor room(std::size_t octets) {
        if (m_used + octets > m_capacity) {
            flush();
            if (octets > m_capacity)
                grow(octets);
        }
        return Cursor(m_data.get() + m_used);
    }
    void done(const Cursor& cursor) {
        m_used = static_cast<std::size_t>(cursor.at() - m_data.get());
        if (m_used >= kFlushBytes)
            flush();
    }
    void flush() {
        m_out.write(m_data.get(), static_cast<std::streamsize>(m_used));
        m_used = 0;
    }

  private:
    void grow(std::size_t capacity) {
        m_data = std::make_unique_for_overwrite<char[]>(capacity);
        m_capacity = capacity;
    }

    std::ostream& m_out;
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
};

// An event without its texts: the longest UID, SEQUENCE, DTSTAMP, DTSTART, DURATION, TRANSP, the
// alarm's fixed lines and the BEGIN and END lines all fit.
constexpr std::size_t kEventFrameOctets = 512;

// Writes the events one by one.
class EventWriter {
  public:
    EventWriter(const OutputOptions& options, bool outsideIsrael, const CalendarFileInfo& info)
        : m_festivals(options.ChkFestivals), m_day(outsideIsrael, options.ChkFestivals),
          m_eventStart(
              "BEGIN:VEVENT\r\nDTSTAMP:" + StampText(info.stamp ? *info.stamp : CalendarStamp()) +
              std::string(kLineEnd)) {
        if (options.reminderMinutes)
            m_alarmStart = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-" +
                           DurationText(*options.reminderMinutes) + std::string(kLineEnd);
    }

    void start(OutputBuffer& out, std::string_view name) {
        constexpr std::string_view property = "X-WR-CALNAME:";
        std::string value;
        AppendICalendarText(value, name.empty() ? kDefaultName : name);
        Cursor at =
            out.room(kCalendarStart.size() + FoldedLineBound(property.size() + value.size()));
        at.put(kCalendarStart);
        at.foldedLine(property, value);
        out.done(at);
    }

    void event(OutputBuffer& out, const OutputLine& line, std::uint64_t identity, int sequence) {
        const std::int32_t day = line.head.day;
        const int start = line.head.startMinutes;
        const int duration = line.head.durationMinutes;
        moveToDay(day);
        m_summary.clear();
        AppendICalendarText(m_summary, line.subject);
        std::size_t size = kEventFrameOctets + FoldedLineBound(kSummary.size() + m_summary.size()) +
                           m_descriptionLine.size();
        if (!m_alarmStart.empty())
            size += FoldedLineBound(kDescription.size() + m_summary.size());
        Cursor at = out.room(size);
        [[maybe_unused]] const char* const from = at.at();
        at.put(m_eventStart);
        putUid(at, identity, day, start);
        // A re-planned entry's events replace the ones of its earlier plan with the same UID.
        if (sequence > 0) {
            at.put("SEQUENCE:");
            at.number(sequence);
            at.put(kLineEnd);
        }
        if (start == 0 && duration == 0) {
            // A heading of the day, not a study at midnight; it leaves the day free.
            at.put("DTSTART;VALUE=DATE:");
            at.put(m_dateText);
            at.put("\r\nDURATION:P1D\r\nTRANSP:TRANSPARENT\r\n");
        } else {
            // Floating time: 07:00 stays 07:00 wherever the learner is.
            at.put("DTSTART:");
            at.localTime(m_dateText, start);
            at.put("00\r\nDURATION:");
            at.put(durationText(duration));
            at.put(kLineEnd);
        }
        at.foldedLine(kSummary, m_summary);
        at.put(m_descriptionLine);
        if (!m_alarmStart.empty()) {
            at.put(m_alarmStart);
            at.foldedLine(kDescription, m_summary);
            at.put("END:VALARM\r\n");
        }
        at.put("END:VEVENT\r\n");
        // The room asked for is a bound worked out from the texts' lengths: it must hold.
        assert(static_cast<std::size_t>(at.at() - from) <= size);
        out.done(at);
    }

  private:
    // Consecutive events mostly share their day, whose texts are then made once.
    void moveToDay(std::int32_t day) {
        if (day == m_day.day())
            return;
        m_day.moveTo(day);
        m_dateText = m_day.compactDate();
        std::string hebrew = m_day.hebrewDate();
        // The festival goes on a line of its own under the date.
        if (m_festivals && !m_day.festivalName().empty())
            hebrew += '\n' + m_day.festivalName();
        std::string content(kDescription);
        AppendICalendarText(content, hebrew);
        m_descriptionLine.clear();
        AppendFoldedLine(m_descriptionLine, content);
    }

    const std::string& durationText(int minutes) {
        if (minutes != m_durationMinutes) {
            m_durationMinutes = minutes;
            m_durationText = DurationText(minutes);
        }
        return m_durationText;
    }

    // Two identical entries give events of the same identity, day and time, and all of those
    // follow one another: the second and later get "-2", "-3" and so on, in file order.
    void putUid(Cursor& at, std::uint64_t identity, std::int32_t day, int start) {
        if (start != m_uidStart || day != m_uidDay) {
            m_uidDay = day;
            m_uidStart = start;
            m_uidsOfTime.clear();
        }
        int occurrence = 1;
        for (auto& [seen, count] : m_uidsOfTime) {
            if (seen == identity)
                occurrence = ++count;
        }
        if (occurrence == 1)
            m_uidsOfTime.emplace_back(identity, 1);
        at.put("UID:");
        at.localTime(m_dateText, start);
        at.put('-');
        at.hex(identity);
        if (occurrence > 1) {
            at.put('-');
            at.number(occurrence);
        }
        at.put(kUidDomain);
        at.put(kLineEnd);
    }

    bool m_festivals;
    DayTexts m_day;
    std::string m_eventStart;      // BEGIN and DTSTAMP, the same for every event
    std::string m_alarmStart;      // empty: no reminder
    std::string m_dateText;        // YYYYMMDD
    std::string m_descriptionLine; // folded, with its CR LF
    int m_durationMinutes = -1;
    std::string m_durationText;
    std::int32_t m_uidDay = -1;
    int m_uidStart = -1;
    std::vector<std::pair<std::uint64_t, int>> m_uidsOfTime;
    std::string m_summary; // escaped
};

} // namespace

std::string CalendarName(const std::filesystem::path& planFile) {
    const std::string stem = ValidUtf8(planFile.stem().string());
    return stem.empty() ? std::string(kDefaultName) : stem;
}

std::chrono::sys_seconds CalendarStamp() {
    using namespace std::chrono;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr)
        return Clock::current().now();
    // Digits only: from_chars alone would take a sign, and stop before "x" in "5x" or "e9"
    // in "1e9".
    const std::string_view text(epoch);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    long long seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // A value that is set but not a time is refused, as reproducible-build tools do: taking the
    // clock instead would make two runs differ without a word.
    if (!digits || ec != std::errc{} || seconds > kLastStampSecond)
        throw PlanError(ErrorCode::SourceDateEpochInvalid,
                        {std::string(text), std::to_string(kLastStampSecond)});
    return sys_seconds{std::chrono::seconds{seconds}};
}

void WriteICalendar(std::ostream& out, LineStore& store, const ScheduleRequest& request) {
    const OutputOptions& options = request.options;
    EventWriter events(options, request.plan.outsideIsrael, request.calendar);
    OutputBuffer buffer(out);
    events.start(buffer, request.calendar.name);
    const LineStore::Ordered& lines = store.ordered(options.ChkSeferName);
    const std::vector<int>& sequenceOfRow = request.calendar.sequenceOfRow;
    ForEachOutputLine(
        lines, options.ChkGrouping, options.ChkSeferName, [&](const OutputLine& line) {
            events.event(buffer, line, GroupIdentity(lines, line),
                         sequenceOfRow.empty() ? 0 : GroupSequence(lines, line, sequenceOfRow));
            request.run.showProgressOf(static_cast<std::int64_t>(line.next - 1),
                                       static_cast<std::int64_t>(lines.size()));
        });
    Cursor at = buffer.room(kCalendarEnd.size());
    at.put(kCalendarEnd);
    buffer.done(at);
    buffer.flush();
}

} // namespace darvona
