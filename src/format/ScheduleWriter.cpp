/*
 * Turns the line store into schedule text in the two core formats. Both walk the store's ordered
 * lines through ForEachOutputLine, which joins portions according to the grouping option, and
 * report progress after every output line. The personal writer builds its text in memory, reusing
 * column texts that have not changed since the previous line, and hands the text to the stream in
 * large pieces. The CSV writer sends each row to the stream as soon as it is converted to
 * Windows-1255. WriteSchedule picks either one, or a registered writer, through the format table.
 */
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
    // -1 marks that nothing is formatted yet, so the first call with any real value formats it,
    // and a repeated value reuses the kept text.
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

// The personal format's columns before the subject. The day's columns are the same for every line
// of the day and the time columns for every line of one start and duration, so each part is
// made when it changes and kept.
class PersonalColumns {
  public:
    PersonalColumns(const OutputOptions& options, bool outsideIsrael)
        : m_options(options), m_day(outsideIsrael, options.ChkFestivals) {}

    void appendTo(std::string& out, const ScheduleLine& head) {
        // The day and the times are checked separately, so a change of start or duration within
        // one day rebuilds only the time columns: lines at 08:00 for 30 minutes, again 08:00 for
        // 30, then 09:00 for 30 on one day rebuild the time text only for the third line.
        const bool newDay = head.day != m_day.day();
        const bool newTimes =
            head.startMinutes != m_startMinutes || head.durationMinutes != m_durationMinutes;
        if (newDay)
            moveToDay(head.day);
        if (newTimes)
            moveToTimes(head.startMinutes, head.durationMinutes);
        // The joined text is rebuilt only when a part changed; otherwise the text kept from the
        // previous line is appended as it is.
        if (newDay || newTimes) {
            m_columns = m_dayColumns;
            m_columns += m_timeColumns;
        }
        out += m_columns;
    }

  private:
    void moveToDay(std::int32_t day) {
        m_day.moveTo(day);
        m_dayColumns.clear();
        // Day columns go in this fixed order: weekday letter, Hebrew date, festival name,
        // Gregorian date; each is present only when its option is set.
        column(m_dayColumns, m_options.ChkWeekDay, m_day.weekdayLetter());
        column(m_dayColumns, m_options.ChkHDate, m_day.hebrewDate());
        column(m_dayColumns, m_options.ChkFestivals, m_day.festivalName());
        column(m_dayColumns, m_options.ChkLDate, m_day.gregorianDate());
    }

    void moveToTimes(int startMinutes, int durationMinutes) {
        m_startMinutes = startMinutes;
        m_durationMinutes = durationMinutes;
        m_timeColumns.clear();
        column(m_timeColumns, m_options.ChkTime, Minutes2Time(startMinutes));
        column(m_timeColumns, m_options.ChkDuring, Minutes2Time(durationMinutes));
    }

    // Every wanted column is followed by the separator, so a line with no wanted columns starts
    // directly with the subject.
    void column(std::string& out, bool wanted, std::string_view text) const {
        if (wanted) {
            out += text;
            out += m_options.TxtSplit;
        }
    }

    const OutputOptions& m_options;
    DayTexts m_day;
    int m_startMinutes = -1;
    int m_durationMinutes = -1;
    std::string m_dayColumns;
    std::string m_timeColumns;
    std::string m_columns;
};

std::string ToCodePage(const std::string& line) {
    // The text is checked before it is converted, so the error can name the whole line, the first
    // character outside the code page and that character's name.
    const std::string_view outside = FirstOutsideWindows1255(line);
    if (!outside.empty())
        throw PlanError(ErrorCode::CsvNotCoded,
                        {line, std::string(outside), CodePointName(outside)});
    return Utf8ToWindows1255(line);
}

void ShowProgress(const RunContext& run, const OutputLine& line, std::size_t total) {
    // Passes line.next minus one as the amount done, out of the number of ordered lines.
    run.showProgressOf(static_cast<std::int64_t>(line.next - 1), static_cast<std::int64_t>(total));
}

} // namespace

void WritePersonalSchedule(std::ostream& out, LineStore& store, const ScheduleRequest& request) {
    const OutputOptions& options = request.options;
    const LineStore::Ordered& lines = store.ordered(options.ChkSeferName);
    PersonalColumns columns(options, request.plan.outsideIsrael);
    // The separator comes before CR LF, so the subject is followed by the separator once more.
    const std::string lineEnd = options.TxtSplit + std::string(kLineEnd);
    std::string text;
    ForEachOutputLine(lines, options.ChkGrouping, options.ChkSeferName,
                      [&](const OutputLine& group) {
                          columns.appendTo(text, group.head);
                          text += group.subject;
                          text += lineEnd;
                          // Once the text reaches 64 KiB it goes to the stream and the buffer is
                          // emptied; whatever remains, possibly nothing, is written after the
                          // loop.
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
    // The header goes through the same conversion as the rows.
    out << ToCodePage(std::string(kCalendarHeader)) << kLineEnd;
    const LineStore::Ordered& lines = store.ordered(options.ChkSeferName);
    // Festivals are off here: this format writes only the Gregorian date and the start time, never
    // the duration.
    DayTexts day(request.plan.outsideIsrael, false);
    TimeColumn start;
    // One string reused for every row keeps its capacity from row to row.
    std::string line;
    ForEachOutputLine(lines, options.ChkGrouping, options.ChkSeferName,
                      [&](const OutputLine& group) {
                          day.moveTo(group.head.day);
                          line = VerifyCsvValue(group.subject);
                          line += ',';
                          line += day.gregorianDate();
                          line += ',';
                          line += start.textOf(group.head.startMinutes);
                          // A row holding a character outside Windows-1255 throws before anything
                          // of that row is written; the rows before it are already in the stream.
                          out << ToCodePage(line) << kLineEnd;
                          ShowProgress(request.run, group, lines.size());
                      });
}

void WriteSchedule(std::ostream& out, LineStore& store, const OutputOptions& options,
                   const RunContext& run, const CalendarFileInfo& calendar,
                   const PlanSettings& plan) {
    // The request holds references to options, run and calendar, which live for the whole call;
    // days is left empty, so writers use the lines' own days.
    FormatInfo(options.OptOutlook).write(out, store, ScheduleRequest{options, plan, run, calendar});
}

std::string ScheduleExtension(const OutputOptions& options) {
    // Goes through FormatInfo, so an unknown format gets the personal format's extension.
    return std::string(FormatInfo(options.OptOutlook).extension);
}

} // namespace darvona
