#include "cli/CommandLine.h"

#include "format/ScheduleFormats.h"
#include "planner/AmountPerDay.h"
#include "text/NumberText.h"

namespace darvona::cli {

namespace {

// The tolerance boxes of the window hold two digits.
constexpr int kLargestTolerance = 99;

bool isPlanPath(std::string_view arg) {
    return !arg.empty() && arg[0] != '-';
}

std::optional<PlanCommand> ParsePlan(std::span<const std::string_view> args) {
    PlanCommand command;
    std::optional<int> entry, percent, days;
    std::optional<std::string> until;
    bool havePlan = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if ((arg == "--entry" || arg == "--percent" || arg == "--days") && hasValue) {
            std::optional<int>& target = arg == "--entry"     ? entry
                                         : arg == "--percent" ? percent
                                                              : days;
            if (target)
                return std::nullopt;
            target = ParseNumber(args[++i]);
            if (!target)
                return std::nullopt;
        } else if (arg == "--until" && hasValue && !until) {
            until = std::string(args[++i]);
        } else if (!havePlan && isPlanPath(arg)) {
            command.plan = std::string(arg);
            havePlan = true;
        } else {
            return std::nullopt;
        }
    }
    if (!havePlan || !entry || *entry < 1 || !until || (percent && days))
        return std::nullopt;
    if ((percent && *percent > kLargestTolerance) || (days && *days > kLargestTolerance))
        return std::nullopt;
    command.entry = *entry;
    command.until = *until;
    if (percent)
        command.tolerance.percent = *percent;
    if (days) {
        command.tolerance.kind = ToleranceKind::Days;
        command.tolerance.days = *days;
    }
    return command;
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
    if (!args.empty() && args[0] == "plan") {
        line.plan = ParsePlan(args);
        return line.plan ? std::optional(line) : std::nullopt;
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
           "       darvona-cli plan PLAN.lst --entry N --until D/M/YYYY [--percent P | --days D]\n"
           "       darvona-cli --help\n"
           "       darvona-cli --version\n"
           "\n"
           "generate: reads the definitions file PLAN.lst (at most 32 MiB), generates its study\n"
           "schedule with the output options stored in the file's first line, and writes the\n"
           "schedule to OUTPUT. --format replaces the plan's format: personal (text columns), csv\n"
           "(calendar-import CSV) or ics (iCalendar file, named after the plan). A path without\n"
           "any \".\" gets \".txt\", \".csv\" or \".ics\" by the format; an existing file is\n"
           "replaced, unless it is read-only or the plan itself (in a folder that takes no new\n"
           "file, it is written in place, as noted on standard error); a device or pipe (such as\n"
           "/dev/null) is written as named; \"-\", /dev/stdout, /dev/stderr, /dev/fd/N and\n"
           "/proc/self/fd/N write to that stream of the process. Notes on standard error tell of\n"
           "a plan that produces no lines, an entry cut short at 31/12/9999 and a value of a\n"
           "later version read as the default. An iCalendar file's DTSTAMP is the time in\n"
           "SOURCE_DATE_EPOCH when set (seconds since 1970, up to the end of 9999), so that two\n"
           "runs give identical files.\n"
           "\n"
           "plan: prints the amount per study day (1-99) that finishes entry N of PLAN.lst (from\n"
           "1) by the date D/M/YYYY, counted from the entry's start date on its weekdays. Units\n"
           "left over after the last day are allowed while the days they take (a whole day for\n"
           "even one unit) are less than P percent of the study days (default 10), or with\n"
           "--days at most D days; otherwise the amount is one more. A second line gives the\n"
           "entry's last study day at that amount. When the entry has fewer units than study\n"
           "days it prints 1 and notes on standard error that the entry finishes early.\n"
           "\n"
           "Exit status: 0 done, 1 an error (one line on standard error), 2 wrong usage.\n";
}

} // namespace darvona::cli
