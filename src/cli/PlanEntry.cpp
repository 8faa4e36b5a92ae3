#include "cli/PlanEntry.h"

#include "calendar/GregorianCalendar.h"
#include "plan/DefinitionsFile.h"
#include "plan/PlanError.h"
#include "plan/TypedEntry.h"
#include "planner/AmountPerDay.h"
#include "planner/StudyUnits.h"

namespace darvona::cli {

namespace {

[[noreturn]] void Fail(const PlanCommand& command, const std::string& problem) {
    throw PlanError("entry " + std::to_string(command.entry) + ": " + problem)
        .at(command.plan.string());
}

TypedEntry ReadEntry(const PlanCommand& command) {
    OutputOptions options;
    StudyList list;
    OpenDefinations(command.plan, options, list);
    if (command.entry > list.ListCount())
        Fail(command, "the plan has " + std::to_string(list.ListCount()) + " entries");
    const int row = command.entry - 1;
    std::optional<TypedEntry> entry;
    try {
        entry = TypedEntry::fromFields(list.entry(row), row);
    } catch (PlanError& e) {
        e.at(command.plan.string());
        throw;
    }
    if (!entry)
        Fail(command, "names none of the books, so it has nothing to plan");
    return *entry;
}

} // namespace

PlannedAmount PlanEntry(const PlanCommand& command) {
    EndDateRequest request;
    request.entry = ReadEntry(command);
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
    const std::string book(BookName(request.entry.book()));
    switch (result.outcome) {
    case EndDateOutcome::Amount:
        break;
    case EndDateOutcome::EndBeforeStart:
        Fail(command, "the end date " + command.until + " is before the start date " +
                          request.entry.schedule.startDateText());
    case EndDateOutcome::TooLarge:
        Fail(command, "finishing by " + command.until + " takes more than " +
                          std::to_string(kLargestAmount) + " units a day");
    case EndDateOutcome::NothingToCount:
        Fail(command, "(" + book + ") schedules nothing, so it has nothing to plan");
    case EndDateOutcome::InvalidStartDate:
    case EndDateOutcome::InvalidEndDate:
    case EndDateOutcome::Declined:
        Fail(command, "cannot be planned");
    }
    PlannedAmount planned{result.amount, std::nullopt};
    if (fewerUnits) {
        const StudySchedule& schedule = request.entry.schedule;
        planned.note = command.plan.string() + ": entry " + std::to_string(command.entry) +
                       " has " + std::to_string(*CountStudyUnits(request.entry.values)) +
                       " units for " +
                       std::to_string(CountStudyDays(schedule.startDay, request.endDay, schedule)) +
                       " study days; at one a day it finishes before " + command.until;
    }
    return planned;
}

} // namespace darvona::cli
