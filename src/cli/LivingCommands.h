#pragma once

#include "cli/CommandLine.h"
#include "errors/Note.h"

#include <string>

// The commands that follow a plan as it is learned: what a day holds, marking it learned and
// re-planning what fell behind.
namespace darvona::cli {

struct Answer {
    std::string text; // for standard output
    Notes notes;      // what loading the plan noted
};

// Each throws PlanError naming the plan for anything that stops it; done and replan then leave
// the plan file as it was.
Answer RunToday(const TodayCommand& command);
Answer RunDone(const DoneCommand& command);
Answer RunReplan(const ReplanCommand& command);

} // namespace darvona::cli
