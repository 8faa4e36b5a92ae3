#pragma once

#include "cli/CommandLine.h"
#include "errors/Note.h"

#include <optional>
#include <string>
#include <vector>

namespace darvona::cli {

struct JoinedPlan {
    // One line for each entry added: its number in the plan, its first day and what it studies
    // that day ("entry 3: 12/02/2026 נביאים: יהושע א'").
    std::vector<std::string> added;
    // Said on standard error: the plan was made new.
    std::optional<std::string> note;
    // What loading the plan noted (values this version reads as the default).
    Notes loadNotes;
};

// Adds the entries that study with the command's cycle to its plan, saving the plan atomically.
// A plan that does not exist is made with the default output options. An unknown cycle, a date
// or time that is not one, or a plan that cannot be read or written throws PlanError, leaving
// the plan as it was.
JoinedPlan JoinPlan(const JoinCommand& command);

} // namespace darvona::cli
