#pragma once

#include "plan/OutputOptions.h"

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

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<GenerateCommand> generate;
};

// No value when the arguments are not a valid use of the tool.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args);

std::string_view UsageText();

// The output path as the schedule is written: a file name without a "." gets the format's
// extension.
std::filesystem::path CompleteOutputName(const std::string& output, std::string_view extension);

} // namespace darvona::cli
