#pragma once

#include "format/DayTexts.h"
#include "format/OutputOptions.h"
#include "schedule/DisplayText.h"
#include "schedule/LineStore.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace darvona::test {

// A schedule line as one text, "day|start|duration|D/M/YYYY|weekday|Hebrew date|text", the date
// fields filled as the options show them, so that a test reads a whole line at a glance.
inline std::string DayLineText(const ScheduleLine& line, const OutputOptions& options) {
    DayTexts day(false, false);
    day.moveTo(line.day);
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%06d|%04d|%04d|", line.day, line.startMinutes,
                  line.durationMinutes);
    std::string text = numbers;
    if (options.ChkLDate || options.OptOutlook == ScheduleFormat::CalendarImport)
        text += day.gregorianDate();
    text += '|';
    if (options.ChkWeekDay)
        text += day.weekdayLetter();
    text += '|';
    if (options.ChkHDate && options.personal())
        text += day.hebrewDate();
    text += '|';
    DisplayText(line, options.ChkSeferName).appendTo(text);
    return text;
}

// Every line of the store in order, as DayLineText writes it.
inline std::vector<std::string> DayLineTexts(LineStore& store, const OutputOptions& options) {
    std::vector<std::string> texts;
    const LineStore::Ordered& lines = store.ordered(options.ChkSeferName);
    for (std::size_t i = 0; i < lines.size(); ++i)
        texts.push_back(DayLineText(lines[i], options));
    return texts;
}

// The seven fields of a DayLineText, split at "|".
struct DayLineFields {
    std::string_view dayNumber, startMinutes, duration, gregorianDate, weekday, hebrewDate, text;
};

inline DayLineFields SplitDayLine(std::string_view line) {
    std::array<std::string_view, 7> fields;
    std::size_t field = 0;
    while (field + 1 < fields.size()) {
        const auto bar = line.find('|');
        if (bar == std::string_view::npos)
            break;
        fields[field++] = line.substr(0, bar);
        line.remove_prefix(bar + 1);
    }
    fields[field] = line;
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

} // namespace darvona::test
