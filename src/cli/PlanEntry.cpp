#include "cli/PlanEntry.h"

#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "generation/ResolvedStarts.h"
#include "plan/TypedEntry.h"
#include "planner/AmountPerDay.h"
#include "planner/StudyUnits.h"

namespace darvona::cli {

namespace {

[[noreturn]] void Fail(const PlanCommand& command, const std::string& problem) {
    throw PlanError("entry " + std::to_string(command.entry) + ": " + problem)
        .at(command.plan.string());
}

struct PlanReading {
    TypedEntry entry;
    bool outsideIsrael = false;
    Notes notes;
};

PlanReading ReadEntry(const PlanCommand& command) {
    OutputOptions options;
    StudyList list;
    Notes notes = OpenDefinations(command.plan, options, list);
    if (command.entry > list.ListCount())
        Fail(command, "the plan has " + std::to_string(list.ListCount()) + " entries");
    // An entry that follows another starts where that one ends, not on its own start date.
    const TypedEntry entry = WalkedEntry(list, command.entry - 1, ResolvedStartDays(list));
    if (!entry.book())
        Fail(command, "names none of the books, so it has nothing to plan");
    return {entry, list.settings().outsideIsrael, std::move(notes)};
}

// Why an entry without a count has no amount: the week's Torah portion follows the calendar,
// other such entries study nothing.
std::string NothingToPlan(const TypedEntry& entry) {
    const auto* torah = std::get_if<TorahEntry>(&entry.values);
    if (torah && torah->weekPortion())
        return "follows the week's Torah portion, so it has no amount to plan";
    return "schedules nothing, so it has nothing to plan";
}

} // namespace

PlannedAmount PlanEntry(const PlanCommand& command) {
    EndDateRequest request;
    const PlanReading reading = ReadEntry(command);
    request.entry = reading.entry;
    request.outsideIsrael = reading.outsideIsrael;
    request.tolerance = command.tolerance;
    const auto until = ParseDateText(command.until);
    if (!until)
        Fail(command, "the end date \"" + command.until + "\" is not a date (day/month/year)");
    request.endDay = DateToDayNumber(*until);
    // Fewer units than study days: the window asks whether to learn one a day; here one a day
    // is the answer, and the user is told that the entry finishes early.
    bool fewerUnits = false;
    const EndDateResult result = PlanAmountPerDay(request, [&] {
        fewerUnits = true;
        return true;
    });
    const std::string book(BookName(*request.entry.book()));
    switch (result.outcome) {
    case EndDateOutcome::Amount:
        break;
    case EndDateOutcome::EndBeforeStart:
        Fail(command, "the end date " + command.until + " is before the start date " +
                          FormatDateText(request.entry.schedule.startDay));
    case EndDateOutcome::TooLarge:
        Fail(command, "finishing by " + command.until + " takes more than " +
                          std::to_string(kLargestAmount) + " units a day");
    case EndDateOutcome::NothingToCount:
        Fail(command, "(" + book + ") " + NothingToPlan(request.entry));
    case EndDateOutcome::InvalidStartDate:
    case EndDateOutcome::InvalidEndDate:
    case EndDateOutcome::Declined:
        Fail(command, "cannot be planned");
    }
    // An entry with a count has study days, so it has a last one.
    const std::int32_t last = result.lastDay.value_or(request.endDay);
    PlannedAmount answer{result.amount, FormatDateText(last), std::nullopt, reading.notes};
    if (fewerUnits) {
        const StudySchedule& schedule = request.entry.schedule;
        const int days =
            CountStudyDays(schedule.startDay, request.endDay, schedule, request.outsideIsrael);
        answer.note = command.plan.string() + ": entry " + std::to_string(command.entry) + " has " +
                      std::to_string(*CountStudyUnits(request.entry.values)) + " units for " +
                      std::to_string(days) + " study days; at one a day it finishes before " +
                      command.until;
    }
    return answer;
}

} // namespace darvona::cli
