#pragma once

#include "cli/CommandLine.h"
#include "errors/Note.h"

#include <optional>
#include <string>

namespace darvona::cli {

struct PlannedAmount {
    int amount = 0;
    // The entry's last study day at that amount, "DD/MM/YYYY".
    std::string lastDay;
    // Said on standard error beside the amount: the entry finishes before the end date.
    std::optional<std::string> note;
    // What loading the plan noted (values this version reads as the default).
    Notes loadNotes;
};

// Reads the plan and works out the amount per day for the command's entry. Anything that stops
// it (an unreadable plan, no such entry, a bad field, a date that is not one, an end before the
// start, an entry without a count, an amount past the largest) throws PlanError with a message
// naming the plan and the entry.
PlannedAmount PlanEntry(const PlanCommand& command);

} // namespace darvona::cli
