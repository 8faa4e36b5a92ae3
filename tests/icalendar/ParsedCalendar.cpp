/*
 * Reads calendar text back through libical into plain structs, so that tests can compare events
 * without touching libical types. ParseCalendar parses the whole text, keeps the tree only while
 * it copies each VEVENT's fields into a ParsedEvent, and then frees it. BadPhysicalLines checks
 * raw line breaks and line lengths, which parsing does not expose.
 */
#include "ParsedCalendar.h"

#include <libical/ical.h>

#include <memory>

namespace darvona::test {

namespace {

// Lets unique_ptr release the parsed tree with icalcomponent_free on every return path.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// Turns libical's null results for absent properties into empty strings.
std::string Text(const char* text) {
    return text ? text : "";
}

ParsedEvent ReadEvent(icalcomponent* event) {
    ParsedEvent parsed;
    parsed.uid = Text(icalcomponent_get_uid(event));
    parsed.sequence = icalcomponent_get_sequence(event);
    parsed.summary = Text(icalcomponent_get_summary(event));
    parsed.description = Text(icalcomponent_get_description(event));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    parsed.allDay = start.is_date != 0;
    // An event counts as floating only when its DTSTART exists, is not UTC, has no resolved zone
    // and carries no TZID parameter.
    parsed.floating = !icaltime_is_utc(start) && start.zone == nullptr && startProperty &&
                      !icalproperty_get_first_parameter(startProperty, ICAL_TZID_PARAMETER);
    parsed.year = start.year;
    parsed.month = start.month;
    parsed.day = start.day;
    parsed.hour = start.hour;
    parsed.minute = start.minute;
    // libical gives the duration in seconds, whether it comes from DTEND or from DURATION, so
    // dividing by 60 yields minutes.
    parsed.durationMinutes = icaldurationtype_as_int(icalcomponent_get_duration(event)) / 60;
    parsed.stamp = icaltime_as_ical_string(icalcomponent_get_dtstamp(event));
    if (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT)) {
        if (icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY))
            parsed.alarmMinutesBefore =
                -icaldurationtype_as_int(icalproperty_get_trigger(trigger).duration) / 60;
        if (icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY))
            parsed.alarmAction = Text(icalproperty_get_value_as_string(action));
        if (icalproperty* text = icalcomponent_get_first_property(alarm, ICAL_DESCRIPTION_PROPERTY))
            parsed.alarmDescription = Text(icalproperty_get_description(text));
    }
    return parsed;
}

} // namespace

ParsedCalendar ParseCalendar(const std::string& text) {
    ParsedCalendar result;
    const std::unique_ptr<icalcomponent, ComponentFree> calendar(
        icalparser_parse_string(text.c_str()));
    // A failed parse or a root that is not a VCALENDAR leaves parsed false and events empty.
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        return result;
    result.parsed = true;
    result.errors = icalcomponent_count_errors(calendar.get());
    for (icalcomponent* event =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
        result.events.push_back(ReadEvent(event));
    return result;
}

std::vector<std::string> BadPhysicalLines(const std::string& text) {
    std::vector<std::string> bad;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // The final segment has no newline, so it runs to the end of the text and is always
        // reported.
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        const bool crlf = end != std::string::npos && !line.empty() && line.back() == '\r';
        // The length excludes the trailing CR, so 75 octets plus CR passes. A CR anywhere but the
        // end also marks the line bad.
        if (!crlf || line.size() - 1 > 75 || line.find('\r') != line.size() - 1)
            bad.push_back(line);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return bad;
}

} // namespace darvona::test
