#pragma once

#include <optional>
#include <string>
#include <vector>

namespace darvona::test {

// One event as libical reads it.
struct ParsedEvent {
    std::string uid;
    int sequence = 0;
    bool allDay = false;
    bool floating = false; // no time zone and not UTC
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    int durationMinutes = 0;
    std::string summary, description, stamp;
    // The reminder: minutes before the start, its action and its text.
    std::optional<int> alarmMinutesBefore;
    std::string alarmAction, alarmDescription;
};

struct ParsedCalendar {
    bool parsed = false;
    int errors = 0; // the problems libical found and marked in the tree
    std::vector<ParsedEvent> events;
};

ParsedCalendar ParseCalendar(const std::string& text);

// The physical lines of the text that are longer than 75 octets or do not end in CR LF.
std::vector<std::string> BadPhysicalLines(const std::string& text);

} // namespace darvona::test
