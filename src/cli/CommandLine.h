#pragma once

#include "format/OutputOptions.h"
#include "planner/PlannerInput.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace darvona::cli {

struct GenerateCommand {
    std::filesystem::path plan;
    std::string output; // "-" for standard output
    // Replace the plan's own format, print layout and paper when given.
    std::optional<ScheduleFormat> format;
    std::optional<PrintLayout> layout;
    std::optional<PaperSize> paper;
    // Only the lines of these days (day numbers), when given.
    std::optional<std::int32_t> from;
    std::optional<std::int32_t> to;
};

// The amount per day that finishes entry `entry` (from 1) of the plan by `until`.
struct PlanCommand {
    std::filesystem::path plan;
    int entry = 0;
    std::string until; // D/M/YYYY, checked when the command runs
    Tolerance tolerance;
};

// The study of a day and the entries behind before it.
struct TodayCommand {
    std::filesystem::path plan;
    std::optional<std::string> date; // as the window's date boxes take it; none: today
    bool json = false;
};

// Marks entry `entry` (from 1) learned through a date, or clears the mark.
struct DoneCommand {
    std::filesystem::path plan;
    int entry = 0;
    std::optional<std::string> through; // none: today
    bool clear = false;
};

// Re-plans entry `entry` (from 1) from a date, keeping its pace or ending by a date.
struct ReplanCommand {
    std::filesystem::path plan;
    int entry = 0;
    std::optional<std::string> from;  // none: tomorrow
    std::optional<std::string> until; // none: keep the pace
    // None: the smallest amount that ends by `until`.
    std::optional<Tolerance> tolerance;
};

// Adds the entries that study with a world cycle to the plan (made when missing). The texts
// are checked when the command runs.
struct JoinCommand {
    std::filesystem::path plan;
    std::string cycle;                   // its command-line name
    std::optional<std::string> from;     // D/M/YYYY; today when not given
    std::optional<std::string> time;     // HH:MM
    std::optional<std::string> duration; // HH:MM
    bool continueIntoNext = false;       // also the next cycle, from its beginning
};

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<GenerateCommand> generate;
    std::optional<PlanCommand> plan;
    std::optional<TodayCommand> today;
    std::optional<DoneCommand> done;
    std::optional<ReplanCommand> replan;
    std::optional<JoinCommand> join;
};

// No value when the arguments are not a valid use of the tool. The formats registered by then
// are the ones --format names.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args);

std::string_view UsageText();

} // namespace darvona::cli
