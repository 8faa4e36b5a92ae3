#include "format/ScheduleWriter.h"

#include "calendar/FestivalDays.h"
#include "errors/PlanError.h"
#include "schedule/DayLine.h"
#include "schedule/OutputLines.h"
#include "text/NewFunction.h"
#include "text/Utf8.h"
#include "text/Windows1255.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace darvona {
namespace {

constexpr std::string_view kCalendarHeader = "נושא,תאריך התחלה,שעת התחלה";
constexpr std::string_view kLineEnd = "\r\n";

int DigitsValue(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The festival column names the day's festival; consecutive lines mostly share a day, so the
// last day's name is kept.
class FestivalColumn {
  public:
    explicit FestivalColumn(bool outsideIsrael) : m_outsideIsrael(outsideIsrael) {}

    const std::string& nameOf(std::string_view dayNumber) {
        if (dayNumber != m_dayNumber) {
            m_dayNumber.assign(dayNumber);
            m_name = festivalNameOf(DigitsValue(dayNumber), m_outsideIsrael);
        }
        return m_name;
    }

  private:
    bool m_outsideIsrael;
    std::string m_dayNumber;
    std::string m_name;
};

// Start times and durations repeat from line to line, so the last one's text is kept.
class TimeColumn {
  public:
    const std::string& textOf(std::string_view minutes) {
        if (minutes != m_minutes || m_text.empty()) {
            m_minutes.assign(minutes);
            m_text = Minutes2Time(DigitsValue(minutes));
        }
        return m_text;
    }

  private:
    std::string m_minutes;
    std::string m_text;
};

struct TimeColumns {
    TimeColumn start;
    TimeColumn duration;
};

void AppendPersonalColumns(std::string& out, const DayLineFields& head,
                           const OutputOptions& options, FestivalColumn& festivals,
                           TimeColumns& times) {
    const std::string& separator = options.TxtSplit;
    const auto column = [&](bool wanted, std::string_view text) {
        if (wanted) {
            out += text;
            out += separator;
        }
    };
    column(options.ChkWeekDay, head.weekday);
    column(options.ChkHDate, head.hebrewDate);
    if (options.ChkFestivals)
        column(true, festivals.nameOf(head.dayNumber));
    column(options.ChkLDate, head.gregorianDate);
    if (options.ChkTime) {
        out += times.start.textOf(head.startMinutes);
        out += separator;
    }
    if (options.ChkDuring) {
        out += times.duration.textOf(head.duration);
        out += separator;
    }
}

// The subject is one CSV field, quoted as a whole, however many portions it joins.
void BuildCalendarLine(std::string& out, const DayLineFields& head, std::string_view subject,
                       TimeColumns& times) {
    out += VerifyCsvValue(subject);
    out += ',';
    out += head.gregorianDate;
    out += ',';
    out += times.start.textOf(head.startMinutes);
}

std::string ToCodePage(const std::string& line) {
    const std::string_view outside = FirstOutsideWindows1255(line);
    if (!outside.empty())
        throw PlanError(ErrorCode::CsvNotCoded,
                        {line, std::string(outside), CodePointName(outside)});
    return Utf8ToWindows1255(line);
}

} // namespace

void WriteSchedule(std::ostream& out, LineStore& store, const OutputOptions& options,
                   const RunContext& run, const CalendarFileInfo& calendar) {
    if (options.OptOutlook == ScheduleFormat::ICalendar) {
        WriteICalendar(out, store, options, calendar, run);
        return;
    }
    const bool personal = options.personal();
    if (!personal)
        out << ToCodePage(std::string(kCalendarHeader)) << kLineEnd;
    const std::vector<std::string_view>& lines = store.lines();
    std::string line;
    FestivalColumn festivals(options.ChkOutsideIsrael);
    TimeColumns times;
    ForEachOutputLine(lines, options.ChkGrouping, [&](const OutputLine& group) {
        line.clear();
        if (personal) {
            AppendPersonalColumns(line, group.head, options, festivals, times);
            line += group.subject;
            line += options.TxtSplit;
            line += kLineEnd;
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        } else {
            BuildCalendarLine(line, group.head, group.subject, times);
            out << ToCodePage(line) << kLineEnd;
        }
        run.showProgress(ProgressBars(static_cast<std::int64_t>(group.next - 1),
                                      static_cast<std::int64_t>(lines.size())));
    });
}

std::string ScheduleExtension(const OutputOptions& options) {
    switch (options.OptOutlook) {
    case ScheduleFormat::CalendarImport:
        return ".csv";
    case ScheduleFormat::ICalendar:
        return ".ics";
    case ScheduleFormat::Personal:
        break;
    }
    return ".txt";
}

} // namespace darvona
