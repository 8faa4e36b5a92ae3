/*
 * Adds the entries of a named study cycle to a plan file. The command's text fields are turned
 * into a JoinRequest first, so an unknown cycle, a bad date or a bad time throws PlanError before
 * the plan file is read. The plan is then loaded if it exists, the entries JoinCycle builds are
 * appended, and one line is described for each added entry before the whole list is saved.
 */
#include "cli/JoinPlan.h"

#include "calendar/Clock.h"
#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "generation/Generation.h"
#include "plan/JoinCycle.h"
#include "text/NewFunction.h"

#include <filesystem>

namespace darvona::cli {

namespace {

[[noreturn]] void Fail(const std::string& problem) {
    throw PlanError(problem);
}

// An unknown name fails with every cycle's cliName in the message, so the user sees the valid
// choices.
const WorldCycle& CycleNamed(const std::string& name) {
    if (const WorldCycle* cycle = FindWorldCycle(name))
        return *cycle;
    std::string names;
    for (const WorldCycle& cycle : WorldCycles())
        names += (names.empty() ? "" : ", ") + std::string(cycle.cliName);
    Fail("there is no cycle \"" + name + "\"; the cycles are " + names);
}

// When --from is not given, the day is today as Clock::current reports it.
std::int32_t FromDay(const std::optional<std::string>& from) {
    if (!from)
        return Clock::current().today();
    const auto date = ParseDateText(*from);
    if (!date)
        Fail("the date \"" + *from + "\" is not a date (day/month/year)");
    return DateToDayNumber(*date);
}

// When `text` is absent this returns `otherwise`. A TimeFormatError from Time2Minutes becomes a
// PlanError that names `what`, such as "time" or "duration".
int Minutes(const std::optional<std::string>& text, int otherwise, const char* what) {
    if (!text)
        return otherwise;
    try {
        return Time2Minutes(*text);
    } catch (const TimeFormatError&) {
        Fail(std::string("the ") + what + " \"" + *text + "\" is not a time (HH:MM)");
    }
}

} // namespace

JoinedPlan JoinPlan(const JoinCommand& command) {
    // A braced list evaluates its items left to right, so a bad cycle is reported before a bad
    // date, and a bad date before a bad time or duration.
    JoinRequest request{
        &CycleNamed(command.cycle), FromDay(command.from),
        Minutes(command.time, JoinRequest::kDefaultStartMinutes, "time"),
        Minutes(command.duration, JoinRequest::kDefaultDurationMinutes, "duration")};
    request.continueIntoNext = command.continueIntoNext;
    OutputOptions options;
    StudyList list;
    JoinedPlan joined;
    // The error_code overload of exists returns false instead of throwing when the path's status
    // cannot be read, so the plan is then handled as a new one.
    std::error_code ignored;
    if (std::filesystem::exists(command.plan, ignored))
        joined.loadNotes = OpenDefinations(command.plan, options, list);
    else
        joined.note = command.plan.string() + ": note: a new plan";
    // The loop reads `first` as the row of the first appended entry. With 3 entries already in the
    // plan and 2 joined, rows 3 and 4 are listed as "entry 4" and "entry 5".
    const int first = AppendJoined(list, JoinCycle(request));
    for (int row = first; row < list.ListCount(); ++row) {
        const TypedEntry& entry = list.entry(row);
        joined.added.push_back("entry " + std::to_string(row + 1) + ": " +
                               FormatDateText(entry.schedule.startDay) + " " +
                               std::string(BookName(*entry.book())) + ": " +
                               PortionOnDay(entry, entry.schedule.startDay, list.settings()));
    }
    SaveDefinations(command.plan, options, list);
    return joined;
}

} // namespace darvona::cli
