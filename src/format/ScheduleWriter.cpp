#include "format/ScheduleWriter.h"

#include "errors/PlanError.h"
#include "format/DayTexts.h"
#include "schedule/OutputLines.h"
#include "text/NewFunction.h"
#include "text/Utf8.h"
#include "text/Windows1255.h"

#include <string_view>

namespace darvona {
namespace {

constexpr std::string_view kCalendarHeader = "נושא,תאריך התחלה,שעת התחלה";
constexpr std::string_view kLineEnd = "\r\n";
// The text is built in memory and handed to the stream in pieces of about this size.
constexpr std::size_t kFlushBytes = 1 << 16;

// Start times and durations repeat from line to line, so the last one's text is kept.
class TimeColumn {
  public:
    const std::string& textOf(int minutes) {
        if (minutes != m_minutes) {
            m_minutes = minutes;
            m_text = Minutes2Time(minutes);
        }
        return m_text;
    }

  private:
    int m_minutes = -1;
    std::string m_text;
};

struct TimeColumns {
    TimeColumn start;
    TimeColumn duration;
};

void AppendPersonalColumns(std::string& out, const ScheduleLine& head, const OutputOptions& options,
                           const DayTexts& day, TimeColumns& times) {
    const std::string& separator = options.TxtSplit;
    const auto column = [&](bool wanted, std::string_view text) {
        if (wanted) {
            out += text;
            out += separator;
        }
    };
    column(options.ChkWeekDay, day.weekdayLetter());
    column(options.ChkHDate, day.hebrewDate());
    column(options.ChkFestivals, day.festivalName());
    column(options.ChkLDate, day.gregorianDate());
    column(options.ChkTime, times.start.textOf(head.startMinutes));
    column(options.ChkDuring, times.duration.textOf(head.durationMinutes));
}

std::string ToCodePage(const std::string& line) {
    const std::string_view outside = FirstOutsideWindows1255(line);
    if (!outside.empty())
        throw PlanError(ErrorCode::CsvNotCoded,
                        {line, std::string(outside), CodePointName(outside)});
    return Utf8ToWindows1255(line);
}

void ShowProgress(const RunContext& run, const OutputLine& line, std::size_t total) {
    run.showProgress(
        ProgressBars(static_cast<std::int64_t>(line.next - 1), static_cast<std::int64_t>(total)));
}

} // namespace

void WritePersonalSchedule(std::ostream& out, LineStore& store, const ScheduleRequest& request) {
    const OutputOptions& options = request.options;
    const LineStore::Ordered& lines = store.ordered(options.ChkSeferName);
    DayTexts day(request.plan.outsideIsrael, options.ChkFestivals);
    TimeColumns times;
    std::string text;
    ForEachOutputLine(lines, options.ChkGrouping, options.ChkSeferName,
                      [&](const OutputLine& group) {
                          day.moveTo(group.head.day);
                          AppendPersonalColumns(text, group.head, options, day, times);
                          text += group.subject;
                          text += options.TxtSplit;
                          text += kLineEnd;
                          if (text.size() >= kFlushBytes) {
                              out.write(text.data(), static_cast<std::streamsize>(text.size()));
                              text.clear();
                          }
                          ShowProgress(request.run, group, lines.size());
                      });
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The subject is one CSV field, quoted as a whole, however many portions it joins.
void WriteCalendarImport(std::ostream& out, LineStore& store, const ScheduleRequest& request) {
    const OutputOptions& options = request.options;
    out << ToCodePage(std::string(kCalendarHeader)) << kLineEnd;
    const LineStore::Ordered& lines = store.ordered(options.ChkSeferName);
    DayTexts day(request.plan.outsideIsrael, false);
    TimeColumn start;
    std::string line;
    ForEachOutputLine(lines, options.ChkGrouping, options.ChkSeferName,
                      [&](const OutputLine& group) {
                          day.moveTo(group.head.day);
                          line = VerifyCsvValue(group.subject);
                          line += ',';
                          line += day.gregorianDate();
                          line += ',';
                          line += start.textOf(group.head.startMinutes);
                          out << ToCodePage(line) << kLineEnd;
                          ShowProgress(request.run, group, lines.size());
                      });
}

void WriteSchedule(std::ostream& out, LineStore& store, const OutputOptions& options,
                   const RunContext& run, const CalendarFileInfo& calendar,
                   const PlanSettings& plan) {
    FormatInfo(options.OptOutlook).write(out, store, ScheduleRequest{options, plan, run, calendar});
}

std::string ScheduleExtension(const OutputOptions& options) {
    return std::string(FormatInfo(options.OptOutlook).extension);
}

} // namespace darvona
