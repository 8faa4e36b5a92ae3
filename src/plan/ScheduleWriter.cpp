/*
 * Writes the store's sorted lines as a schedule in one of two formats, chosen by
 * OptOutlookPersonal. Each output line covers one group. With ChkGrouping, a group is the
 * consecutive lines sharing day number and start time; the store's order keeps such lines
 * together. Without it, a group is a single line. Texts in a group are joined by ". ", and only
 * the first line's date, time and duration are shown. The personal format writes the chosen
 * columns, each followed by TxtSplit, as UTF-8 bytes. The calendar-import format writes a header
 * and then subject, date and start time, each line turned into Windows-1255. Every line ends in
 * CRLF.
 */
#include "plan/ScheduleWriter.h"

#include "plan/DayLine.h"
#include "plan/PlanError.h"
#include "text/NewFunction.h"
#include "text/Windows1255.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace darvona {
namespace {

constexpr std::string_view kCalendarHeader = "נושא,תאריך התחלה,שעת התחלה";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kGroupJoin = ". ";

int Minutes(std::string_view digits) {
    int value = 0;
    // On a parse failure from_chars leaves value untouched, so an empty, non-numeric or too large
    // field reads as 0 minutes.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

void AppendTwoDigits(std::string& out, int value) {
    // Pads only single digits: 7 gives "07", 125 stays "125".
    if (value < 10)
        out += '0';
    out += std::to_string(value);
}

// Hours as they come (a start time plus a duration never wraps here), then minutes.
void AppendClock(std::string& out, int minutes) {
    // 605 minutes gives "10:05"; 1500 gives "25:00".
    AppendTwoDigits(out, minutes / 60);
    out += ':';
    AppendTwoDigits(out, minutes % 60);
}

// 60 × done ÷ total, rounded to the nearest integer, ties to even.
int ProgressCount(std::size_t done, std::size_t total) {
    const std::size_t scaled = 60 * done;
    std::size_t n = scaled / total;
    const std::size_t twiceRest = 2 * (scaled % total);
    // Example with total 8: done 1 gives 60/8 = 7.5 and rounds to 8; done 3 gives 22.5 and rounds
    // to 22. total is never 0 here, since the caller only runs with lines.
    if (twiceRest > total || (twiceRest == total && n % 2 == 1))
        ++n;
    return static_cast<int>(n);
}

// One past the last line that shares the day and start time of line `first`.
std::size_t GroupEnd(const std::vector<std::string>& lines, std::size_t first, bool grouping) {
    std::size_t end = first + 1;
    if (!grouping)
        return end;
    // Only day and start are compared, so lines of one start with different durations still join
    // one group.
    const DayLineFields head = SplitDayLine(lines[first]);
    while (end < lines.size()) {
        const DayLineFields next = SplitDayLine(lines[end]);
        if (next.dayNumber != head.dayNumber || next.startMinutes != head.startMinutes)
            break;
        ++end;
    }
    return end;
}

// The first line's portion text, then those of the lines grouped with it.
std::string Subject(const std::vector<std::string>& lines, std::size_t first, std::size_t end) {
    std::string subject(SplitDayLine(lines[first]).text);
    for (std::size_t i = first + 1; i < end; ++i) {
        subject += kGroupJoin;
        subject += SplitDayLine(lines[i]).text;
    }
    return subject;
}

void BuildPersonalLine(std::string& out, const DayLineFields& head, std::string_view subject,
                       const OutputOptions& options) {
    // An empty separator runs the columns together.
    const std::string& separator = options.TxtSplit;
    const auto column = [&](bool wanted, std::string_view text) {
        if (wanted) {
            out += text;
            out += separator;
        }
    };
    column(options.ChkWeekDay, head.weekday);
    column(options.ChkHDate, head.hebrewDate);
    column(options.ChkLDate, head.gregorianDate);
    if (options.ChkTime) {
        AppendClock(out, Minutes(head.startMinutes));
        out += separator;
    }
    if (options.ChkDuring) {
        AppendClock(out, Minutes(head.duration));
        out += separator;
    }
    out += subject;
    // The subject column ends with a separator like every other column.
    out += separator;
}

// The subject is one CSV field, quoted as a whole, however many portions it joins.
void BuildCalendarLine(std::string& out, const DayLineFields& head, std::string_view subject) {
    out += VerifyCsvValue(subject);
    // Only the subject goes through VerifyCsvValue; the date and time are written as they are.
    out += ',';
    out += head.gregorianDate;
    out += ',';
    out += Minutes2Time(Minutes(head.startMinutes));
}

std::string ToCodePage(const std::string& line) {
    try {
        return Utf8ToWindows1255(line);
    } catch (const EncodingError& e) {
        // Conversion happens after the line is built, so the message shows the whole line in
        // UTF-8.
        throw PlanError("the calendar-import file is written in Windows-1255, which cannot "
                        "hold the line \"" +
                        line + "\": " + e.what());
    }
}

} // namespace

void WriteSchedule(std::ostream& out, LineStore& store, const OutputOptions& options,
                   const std::function<void(int)>& progress) {
    const bool personal = options.OptOutlookPersonal;
    if (!personal) {
        out << ToCodePage(std::string(kCalendarHeader)) << kLineEnd;
    }
    // lines() may merge the store's pending runs first, which is why the store is not const.
    const std::vector<std::string>& lines = store.lines();
    std::string line;
    for (std::size_t first = 0; first < lines.size();) {
        const std::size_t end = GroupEnd(lines, first, options.ChkGrouping);
        const DayLineFields head = SplitDayLine(lines[first]);
        const std::string subject = Subject(lines, first, end);
        line.clear();
        if (personal) {
            BuildPersonalLine(line, head, subject, options);
            line += kLineEnd;
            // The personal format goes out in UTF-8 with no code page conversion.
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        } else {
            BuildCalendarLine(line, head, subject);
            out << ToCodePage(line) << kLineEnd;
        }
        if (progress)
            progress(ProgressCount(end - 1, lines.size()));
        first = end;
    }
}

std::string ScheduleExtension(const OutputOptions& options) {
    return options.OptOutlookPersonal ? ".txt" : ".csv";
}

} // namespace darvona
