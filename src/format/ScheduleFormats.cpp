/*
 * Keeps every schedule format in one process-wide table, built on first use from the three core
 * formats and answering every lookup. A format's number is its index in the table: FormatInfo
 * reads by that index, and RegisterScheduleFormat numbers an added format with the current size,
 * so the core entries must stay in their numbering order. Registering appends to the vector, which
 * may move its storage, so registration has to finish before any span or reference is taken from a
 * lookup.
 */
#include "format/ScheduleFormats.h"

#include "format/ICalendarWriter.h"
#include "format/ScheduleWriter.h"

#include <vector>

namespace darvona {

namespace {

constexpr std::string_view kAllFilesHebrew = "כל הקבצים (*.*)";
constexpr std::string_view kAllFilesEnglish = "All files (*.*)";

std::vector<ScheduleFormatInfo> CoreFormats() {
    std::vector<ScheduleFormatInfo> formats;
    formats.push_back({ScheduleFormat::Personal, 1, "personal", "התאמה אישית", "Personal layout",
                       ".txt", "קבצי טקסט (*.txt)", "קבצי טקסט (*.txt)", true,
                       FormatOptions{true, true, false}, WritePersonalSchedule});
    formats.push_back({ScheduleFormat::CalendarImport, 0, "csv",
                       "התאמה ליצוא ל-\u2068Outlook\u2069", "For import into Outlook", ".csv",
                       "קבצי טקסט (*.csv)", "קבצי טקסט (*.csv)", true,
                       FormatOptions{false, false, false}, WriteCalendarImport});
    formats.push_back({ScheduleFormat::ICalendar, 2, "ics", "קובץ יומן (\u2068iCalendar\u2069)",
                       "Calendar file (iCalendar)", ".ics", "קבצי יומן (*.ics)",
                       "Calendar files (*.ics)", false, FormatOptions{false, true, true},
                       WriteICalendar});
    return formats;
}

std::vector<ScheduleFormatInfo>& Table() {
    static std::vector<ScheduleFormatInfo> table = CoreFormats();
    return table;
}

} // namespace

std::span<const ScheduleFormatInfo> ScheduleFormats() {
    return Table();
}

const ScheduleFormatInfo& FormatInfo(ScheduleFormat format) {
    const auto index = static_cast<std::size_t>(format);
    const auto& table = Table();
    // A number past the end falls back to the first entry, the personal format.
    return index < table.size() ? table[index] : table.front();
}

ScheduleFormat RegisterScheduleFormat(ScheduleFormatInfo info) {
    auto& table = Table();
    info.format = static_cast<ScheduleFormat>(table.size());
    table.push_back(std::move(info));
    return table.back().format;
}

ScheduleFormat FormatFromStoredCode(int code) {
    for (const ScheduleFormatInfo& info : Table()) {
        // The first match wins; personal stores 1, calendar import 0 and iCalendar 2, so code 0
        // gives calendar import and code 9 falls through to personal.
        if (info.storedCode == code)
            return info.format;
    }
    return ScheduleFormat::Personal;
}

std::optional<ScheduleFormat> FormatNamed(std::string_view name) {
    for (const ScheduleFormatInfo& info : Table()) {
        if (info.name == name)
            return info.format;
    }
    return std::nullopt;
}

std::string ScheduleFilters(ScheduleFormat format, bool english) {
    const ScheduleFormatInfo& chosen = FormatInfo(format);
    const auto filterOf = [english](const ScheduleFormatInfo& info) {
        // Text formats take the Hebrew label in both interface languages; only the other formats
        // follow the language.
        return info.textFile || !english ? info.filterHebrew : info.filterEnglish;
    };
    std::string filters(filterOf(chosen));
    // Example: iCalendar in English gives its English filter, ";;" and the English all-files
    // filter; personal gives its own filter, the calendar import's, then all files, all in Hebrew.
    if (chosen.textFile) {
        for (const ScheduleFormatInfo& other : Table()) {
            if (other.textFile && other.format != chosen.format) {
                filters += ";;";
                filters += filterOf(other);
            }
        }
    }
    filters += ";;";
    filters += chosen.textFile || !english ? kAllFilesHebrew : kAllFilesEnglish;
    return filters;
}

} // namespace darvona
