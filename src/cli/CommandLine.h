#pragma once

#include "format/OutputOptions.h"
#include "planner/PlannerInput.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace darvona::cli {

struct GenerateCommand {
    std::filesystem::path plan;
    std::string output; // "-" for standard output
    // Replaces the plan's own format when given.
    std::optional<ScheduleFormat> format;
};

// The amount per day that finishes entry `entry` (from 1) of the plan by `until`.
struct PlanCommand {
    std::filesystem::path plan;
    int entry = 0;
    std::string until; // D/M/YYYY, checked when the command runs
    Tolerance tolerance;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<GenerateCommand> generate;
    std::optional<PlanCommand> plan;
};

// No value when the arguments are not a valid use of the tool.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args);

std::string_view UsageText();

} // namespace darvona::cli
