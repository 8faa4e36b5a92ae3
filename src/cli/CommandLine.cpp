#include "cli/CommandLine.h"

#include "plan/SafeFile.h"

namespace darvona::cli {

namespace {

std::optional<ScheduleFormat> FormatNamed(std::string_view name) {
    if (name == "personal")
        return ScheduleFormat::Personal;
    if (name == "csv")
        return ScheduleFormat::CalendarImport;
    if (name == "ics")
        return ScheduleFormat::ICalendar;
    return std::nullopt;
}

} // namespace

std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        line.help = true;
        return line;
    }
    if (args.size() == 1 && args[0] == "--version") {
        line.version = true;
        return line;
    }
    if (args.empty() || args[0] != "generate")
        return std::nullopt;
    std::optional<std::string> plan, output;
    std::optional<ScheduleFormat> format;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (output || i + 1 == args.size() || args[i + 1].empty())
                return std::nullopt;
            output = std::string(args[++i]);
        } else if (args[i] == "--format") {
            if (format || i + 1 == args.size())
                return std::nullopt;
            format = FormatNamed(args[++i]);
            if (!format)
                return std::nullopt;
        } else if (!plan && !args[i].empty() && (args[i] == "-" || args[i][0] != '-')) {
            plan = std::string(args[i]);
        } else {
            return std::nullopt;
        }
    }
    if (!plan || !output || *plan == "-")
        return std::nullopt;
    line.generate = GenerateCommand{*plan, *output, format};
    return line;
}

std::string_view UsageText() {
    return "usage: darvona-cli generate PLAN.lst -o OUTPUT [--format personal|csv|ics]\n"
           "       darvona-cli --help\n"
           "       darvona-cli --version\n"
           "\n"
           "Reads the definitions file PLAN.lst, generates its study schedule with the output\n"
           "options stored in the file's first line, and writes the schedule to OUTPUT.\n"
           "--format replaces the plan's format: personal (text columns), csv (calendar-import\n"
           "CSV) or ics (iCalendar file, named after the plan). A path without any \".\" gets\n"
           "\".txt\", \".csv\" or \".ics\" by the format; an existing file is replaced, unless\n"
           "it is read-only or the plan itself; a device or pipe (such as /dev/null) is written\n"
           "as named; \"-o -\" writes to standard output. A plan that produces no lines is noted\n"
           "on standard error. An iCalendar file's DTSTAMP is the time in SOURCE_DATE_EPOCH when\n"
           "set, so that two runs give identical files.\n";
}

std::filesystem::path CompleteOutputName(const std::string& output, std::string_view extension) {
    // The window's rule: a "." anywhere in the path, even in a folder name, means the user
    // chose the name as it stands. A device or a pipe is written as named, and a folder keeps
    // its name so that it is refused rather than turned into a file beside it.
    if (output.find('.') != std::string::npos || NamesSpecialFileOrFolder(output))
        return output;
    return output + std::string(extension);
}

} // namespace darvona::cli
