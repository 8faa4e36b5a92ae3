/*
 * Turns the words after the program name into a CommandLine that holds one parsed command, or
 * gives no value when the words are not a valid use. ParseCommandLine picks a parser by the first
 * word, and WithCommand puts that parser's result into the matching field. The plan and generate
 * parsers walk the words themselves. today, done and replan go through ReadWords, which splits the
 * words into a plan path, valued options and flags, each allowed once. join collects exactly two
 * positional names. Numbers and the dates of generate are read here, while the other dates, times
 * and texts are kept as given for the running command to check.
 */
#include "cli/CommandLine.h"

#include "calendar/GregorianCalendar.h"
#include "format/ScheduleFormats.h"
#include "planner/AmountPerDay.h"
#include "print/PdfFormat.h"
#include "text/NumberText.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace darvona::cli {

namespace {

// The tolerance boxes of the window hold two digits.
constexpr int kLargestTolerance = 99;

// Any nonempty word not starting with '-' counts as a plan path, so an option that is repeated or
// left without a value fails this test and ends in the refusal branch.
bool isPlanPath(std::string_view arg) {
    return !arg.empty() && arg[0] != '-';
}

std::optional<PlanCommand> ParsePlan(std::span<const std::string_view> args) {
    // command receives the plan path at once, while the optionals record which options appeared,
    // so a repeat can be refused and a missing option detected after the walk.
    PlanCommand command;
    std::optional<int> entry, percent, days;
    std::optional<std::string> until;
    bool havePlan = false;
    // args[0] is the command name, so the walk starts at 1.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // When an option is the last word, hasValue is false, so the option falls through to the
        // plan-path test and is refused.
        const bool hasValue = i + 1 < args.size();
        if ((arg == "--entry" || arg == "--percent" || arg == "--days") && hasValue) {
            // The three numeric options share one branch through a reference to the optional each
            // one fills, and a second use of the same option is refused.
            std::optional<int>& target = arg == "--entry"     ? entry
                                         : arg == "--percent" ? percent
                                                              : days;
            if (target)
                return std::nullopt;
            // ParseNumber's result replaces the target, so a value that does not read leaves the
            // target empty and refuses the whole line.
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
    // Entry numbers count from 1. --percent and --days are two ways to give one tolerance, so they
    // exclude each other, and --until is required.
    if (!havePlan || !entry || *entry < 1 || !until || (percent && days))
        return std::nullopt;
    // For example, --days 120 is refused because it exceeds kLargestTolerance, while --days 99
    // passes.
    if ((percent && *percent > kLargestTolerance) || (days && *days > kLargestTolerance))
        return std::nullopt;
    command.entry = *entry;
    command.until = *until;
    // Without either option, the tolerance keeps the values Tolerance starts with. --days switches
    // the kind and sets the day count but leaves percent untouched.
    if (percent)
        command.tolerance.percent = *percent;
    if (days) {
        command.tolerance.kind = ToleranceKind::Days;
        command.tolerance.days = *days;
    }
    return command;
}

// A date text that ParseDateText cannot read gives no value, which makes ReadValue refuse the
// option.
std::optional<std::int32_t> DayOf(std::string_view text) {
    const std::optional<MyDate> date = ParseDateText(text);
    return date ? std::optional(DateToDayNumber(*date)) : std::nullopt;
}

// Reads an option's value once: false when the option was given before, has no value, or its
// value does not read.
template <typename Value, typename Read>
bool ReadValue(std::optional<Value>& target, std::span<const std::string_view> args, std::size_t& i,
               const Read& read) {
    if (target || i + 1 == args.size())
        return false;
    // i moves past the value even when the value does not read, but the false result then ends the
    // parse anyway.
    target = read(args[++i]);
    return target.has_value();
}

// Any value, the empty one too: the command that runs checks it.
std::optional<std::string> AnyText(std::string_view value) {
    return std::string(value);
}

// Unlike today, done and replan, generate reads and checks each option's value at once, and any
// unknown word ends the parse.
std::optional<GenerateCommand> ParseGenerate(std::span<const std::string_view> args) {
    GenerateCommand command;
    // plan and output are kept apart from command so that their absence can be checked once the
    // walk ends.
    std::optional<std::string> plan, output;
    // An empty -o value is refused here, whereas join accepts empty texts.
    const auto text = [](std::string_view value) {
        return value.empty() ? std::nullopt : std::optional<std::string>(value);
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // read starts true so that taking the plan path counts as success, and every other branch
        // sets it explicitly.
        bool read = true;
        if (arg == "-o")
            read = ReadValue(output, args, i, text);
        else if (arg == "--format")
            read = ReadValue(command.format, args, i, FormatNamed);
        else if (arg == "--layout")
            read = ReadValue(command.layout, args, i, print::PrintLayoutNamed);
        else if (arg == "--paper")
            read = ReadValue(command.paper, args, i, print::PaperNamed);
        else if (arg == "--from")
            read = ReadValue(command.from, args, i, DayOf);
        else if (arg == "--to")
            read = ReadValue(command.to, args, i, DayOf);
        else if (!plan && !arg.empty() && (arg == "-" || arg[0] != '-'))
            plan = std::string(arg);
        else
            read = false;
        if (!read)
            return std::nullopt;
    }
    // A plan spelled "-" is accepted during the walk as a positional word rather than an unknown
    // option, and is then refused here. An output of "-" is kept and means standard output.
    if (!plan || !output || *plan == "-")
        return std::nullopt;
    // A range whose end comes before its start is refused, while equal days keep a single day.
    if (command.from && command.to && *command.to < *command.from)
        return std::nullopt;
    command.plan = *plan;
    command.output = *output;
    return command;
}

// The words after a command: its plan, options with a value and options alone, each once.
struct Words {
    std::string plan;
    // Keys and values are views into args, so a Words must not outlive the argument array. plan is
    // copied into a string instead.
    std::map<std::string_view, std::string_view> values;
    std::set<std::string_view> flags;
};

// Each word is matched against the valued list first, then the flag list, then tried as the plan.
// A valued option given twice or left without a value falls through and is refused because it
// starts with '-'.
std::optional<Words> ReadWords(std::span<const std::string_view> args,
                               std::initializer_list<std::string_view> valued,
                               std::initializer_list<std::string_view> alone) {
    // A Words with no plan is never returned, so every command that goes through ReadWords needs
    // its plan path.
    Words words;
    bool havePlan = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const auto among = [&](std::initializer_list<std::string_view> names) {
            return std::find(names.begin(), names.end(), arg) != names.end();
        };
        if (among(valued) && i + 1 < args.size() && !words.values.contains(arg)) {
            words.values[arg] = args[++i];
        } else if (among(alone) && !words.flags.contains(arg)) {
            words.flags.insert(arg);
        } else if (!havePlan && isPlanPath(arg)) {
            words.plan = std::string(arg);
            havePlan = true;
        } else {
            return std::nullopt;
        }
    }
    if (!havePlan)
        return std::nullopt;
    return words;
}

// Copies the stored view into an owned string, so the result stays valid after args is gone.
std::optional<std::string> Value(const Words& words, std::string_view name) {
    const auto found = words.values.find(name);
    if (found == words.values.end())
        return std::nullopt;
    return std::string(found->second);
}

// An entry number from 1.
std::optional<int> EntryNumber(const Words& words) {
    const std::optional<std::string> text = Value(words, "--entry");
    const std::optional<int> entry = text ? ParseNumber(*text) : std::nullopt;
    // A missing --entry, a value ParseNumber cannot read, and zero or a negative number all give
    // no value.
    if (!entry || *entry < 1)
        return std::nullopt;
    return entry;
}

std::optional<TodayCommand> ParseToday(std::span<const std::string_view> args) {
    const std::optional<Words> words = ReadWords(args, {"--date"}, {"--json"});
    if (!words)
        return std::nullopt;
    // The --date text is passed on unread for the command to interpret, and no date means today.
    return TodayCommand{words->plan, Value(*words, "--date"), words->flags.contains("--json")};
}

std::optional<DoneCommand> ParseDone(std::span<const std::string_view> args) {
    const std::optional<Words> words = ReadWords(args, {"--entry", "--through"}, {"--clear"});
    if (!words)
        return std::nullopt;
    const std::optional<int> entry = EntryNumber(*words);
    const bool clear = words->flags.contains("--clear");
    std::optional<std::string> through = Value(*words, "--through");
    // done needs an entry. --clear and --through exclude each other, and with neither given the
    // date is left empty, which means today.
    if (!entry || (clear && through))
        return std::nullopt;
    return DoneCommand{words->plan, *entry, std::move(through), clear};
}

std::optional<ReplanCommand> ParseReplan(std::span<const std::string_view> args) {
    const std::optional<Words> words =
        ReadWords(args, {"--entry", "--from", "--until", "--percent", "--days"}, {"--keep-pace"});
    if (!words)
        return std::nullopt;
    // entry starts at 0 and is set only after the checks pass. tolerance starts empty, which means
    // the smallest amount that ends by --until.
    ReplanCommand command{words->plan, 0, Value(*words, "--from"), Value(*words, "--until"), {}};
    const std::optional<int> entry = EntryNumber(*words);
    // keepPace == until.has_value() holds both when the two are given together and when neither is
    // given, so exactly one of them must appear.
    const bool keepPace = words->flags.contains("--keep-pace");
    const std::optional<std::string> percent = Value(*words, "--percent");
    const std::optional<std::string> days = Value(*words, "--days");
    // Exactly one way to set the amount; a tolerance only with an end date.
    if (!entry || keepPace == command.until.has_value() || (percent && days) ||
        (keepPace && (percent || days)))
        return std::nullopt;
    command.entry = *entry;
    // Called only with a text that is present. A value that does not read or that exceeds 99 fails
    // the whole command.
    const auto tolerance = [](const std::optional<std::string>& text, int& target) {
        const std::optional<int> value = ParseNumber(*text);
        if (!value || *value > kLargestTolerance)
            return false;
        target = *value;
        return true;
    };
    // The tolerance is created before either value is read so that the blocks below can write into
    // it. For example, --days 5 gives kind Days, days 5, and the percent Tolerance starts with.
    if (percent || days)
        command.tolerance = Tolerance{};
    if (percent && !tolerance(percent, command.tolerance->percent))
        return std::nullopt;
    if (days) {
        command.tolerance->kind = ToleranceKind::Days;
        if (!tolerance(days, command.tolerance->days))
            return std::nullopt;
    }
    return command;
}

// join PLAN CYCLE, then each option once, in any order.
std::optional<JoinCommand> ParseJoin(std::span<const std::string_view> args) {
    JoinCommand command;
    std::vector<std::string_view> names;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The three valued options share one path through a pointer to the field each fills, and a
        // repeated option is refused by ReadValue.
        std::optional<std::string>* target = arg == "--from"       ? &command.from
                                             : arg == "--time"     ? &command.time
                                             : arg == "--duration" ? &command.duration
                                                                   : nullptr;
        if (target != nullptr) {
            if (!ReadValue(*target, args, i, AnyText))
                return std::nullopt;
        } else if (arg == "--continue") {
            // A second --continue is refused, just like a repeated valued option.
            if (command.continueIntoNext)
                return std::nullopt;
            command.continueIntoNext = true;
        } else if (isPlanPath(arg)) {
            names.push_back(arg);
        } else {
            return std::nullopt;
        }
    }
    // Fewer or more than two positional words are refused. For example, "join plan.lst" with no
    // cycle gives no value.
    if (names.size() != 2)
        return std::nullopt;
    command.plan = std::string(names[0]);
    command.cycle = std::string(names[1]);
    return command;
}

// A command line of the command read, none when it did not read.
template <typename Command>
std::optional<CommandLine> WithCommand(std::optional<Command> CommandLine::*field,
                                       std::optional<Command> command) {
    // A failed parse yields no CommandLine at all. Otherwise only the one field named by the
    // member pointer is set, and help, version and the other commands keep their defaults.
    if (!command)
        return std::nullopt;
    CommandLine line;
    line.*field = std::move(command);
    return line;
}

} // namespace

std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    // --help, -h and --version are recognized only as the sole argument. Followed by more words,
    // they reach the dispatch below and are refused as unknown commands.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        line.help = true;
        return line;
    }
    if (args.size() == 1 && args[0] == "--version") {
        line.version = true;
        return line;
    }
    // An empty argument list is refused, as is any first word that names no command.
    if (args.empty())
        return std::nullopt;
    const std::string_view name = args[0];
    if (name == "plan")
        return WithCommand(&CommandLine::plan, ParsePlan(args));
    if (name == "today")
        return WithCommand(&CommandLine::today, ParseToday(args));
    if (name == "done")
        return WithCommand(&CommandLine::done, ParseDone(args));
    if (name == "replan")
        return WithCommand(&CommandLine::replan, ParseReplan(args));
    if (name == "join")
        return WithCommand(&CommandLine::join, ParseJoin(args));
    if (name == "generate")
        return WithCommand(&CommandLine::generate, ParseGenerate(args));
    return std::nullopt;
}

// The view refers to a string literal, so it stays valid for the whole run. The option names it
// lists must match those the parsers above accept.
std::string_view UsageText() {
    return "usage: darvona-cli generate PLAN.lst -o OUTPUT [--format personal|csv|ics|pdf]\n"
           "           [--from D/M/YYYY] [--to D/M/YYYY]\n"
           "           [--layout month|agenda] [--paper a4|letter]\n"
           "       darvona-cli plan PLAN.lst --entry N --until D/M/YYYY [--percent P | --days D]\n"
           "       darvona-cli today PLAN.lst [--date DATE] [--json]\n"
           "       darvona-cli done PLAN.lst --entry N [--through DATE | --clear]\n"
           "       darvona-cli replan PLAN.lst --entry N [--from DATE] (--keep-pace |\n"
           "                          --until DATE [--percent P | --days D])\n"
           "       darvona-cli join PLAN.lst CYCLE [--from D/M/YYYY] [--time HH:MM]\n"
           "                        [--duration HH:MM] [--continue]\n"
           "       darvona-cli --help\n"
           "       darvona-cli --version\n"
           "\n"
           "generate: reads the definitions file PLAN.lst (at most 32 MiB), generates its study\n"
           "schedule with the output options stored in the file's first line, and writes the\n"
           "schedule to OUTPUT. --format replaces the plan's format: personal (text columns), csv\n"
           "(calendar-import CSV), ics (iCalendar file, named after the plan) or pdf (a document\n"
           "to print). --from and --to keep only the lines of the days from and to those dates,\n"
           "both included. A path without any \".\" gets \".txt\", \".csv\", \".ics\" or \".pdf\"\n"
           "by the format; an existing file is replaced, unless it is read-only or the plan\n"
           "itself (in a folder that takes no new file, it is written in place, as noted on\n"
           "standard error); a device or pipe (such as /dev/null) is written as named; \"-\",\n"
           "/dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N write to that stream of the\n"
           "process. Notes on standard error tell of a plan that produces no lines, an entry cut\n"
           "short at 31/12/9999 and a value of a later version read as the default. An iCalendar\n"
           "file's DTSTAMP is the time in SOURCE_DATE_EPOCH when set (seconds since 1970, up to\n"
           "the end of 9999), so that two runs give identical files.\n"
           "\n"
           "A PDF holds a calendar page for every month of its days (--layout month, landscape)\n"
           "or an agenda of every line (--layout agenda, portrait), on A4 or Letter paper\n"
           "(--paper); the plan's own layout and paper unless given. Its days run from --from,\n"
           "or else the first line, to --to, or else the last line. darvona-cli has darvona-pdf,\n"
           "installed with it, draw the pages; --layout and --paper apply to a PDF only.\n"
           "\n"
           "plan: prints the amount per study day (1-99) that finishes entry N of PLAN.lst (from\n"
           "1) by the date D/M/YYYY, counted from the entry's start date on its weekdays. Units\n"
           "left over after the last day are allowed while the days they take (a whole day for\n"
           "even one unit) are less than P percent of the study days (default 10), or with\n"
           "--days at most D days; otherwise the amount is one more. A second line gives the\n"
           "entry's last study day at that amount. When the entry has fewer units than study\n"
           "days it prints 1 and notes on standard error that the entry finishes early.\n"
           "\n"
           "today: prints the study of DATE (default: today), in schedule order, one line each:\n"
           "its start \"HH:MM\" (\"00:00\" for a heading of the day), a tab and its text, as the\n"
           "calendar file's event says it. Then one line per entry that is behind: marked\n"
           "learned through a date, with study days after it and before DATE. An entry with\n"
           "nothing marked is never behind. --json prints one JSON object instead:\n"
           "{\"date\",\"lines\":[{\"entry\",\"id\",\"start\",\"duration\",\"kind\",\"text\",\n"
           "\"learned\"}],\"behind\":[{\"entry\",\"id\",\"study_days\",\"since\"}]}.\n"
           "\n"
           "done: marks entry N learned through DATE (default today): every line of it on or\n"
           "before DATE is learned. A date after its last study day marks it whole; a date\n"
           "before the present mark moves the mark back; --clear removes the mark. A date\n"
           "before the entry's start is refused.\n"
           "\n"
           "replan: when entry N fell behind. With something marked, the entry stops after its\n"
           "learned-through date and a new entry is inserted after it, the same book, times\n"
           "and days, from --from (default tomorrow) at the first unit not learned. With\n"
           "nothing marked, the entry itself moves to --from. --keep-pace keeps the amount per\n"
           "day; --until takes the smallest amount that ends by DATE, or with --percent or\n"
           "--days the amount plan gives with that tolerance. Entries that started after it\n"
           "start after the new one. Prints the amount and the new last study day.\n"
           "\n"
           "done and replan write the plan safely: on any error it stays as it was, byte for\n"
           "byte. DATE is day/month/year with \"/\", \".\" or \"-\", as in the window.\n"
           "\n"
           "Calendar programs: subscribe to the .ics file (by its path or a web address), do\n"
           "not import it, so that a re-planned schedule replaces its events: every event keeps\n"
           "its UID from day to day, and a changed one carries a higher SEQUENCE. An imported\n"
           "file updates the events that still exist; days dropped by re-planning stay there\n"
           "until removed by hand.\n"
           "\n"
           "join: adds to PLAN.lst (a new plan when there is none) the entries that study with\n"
           "the world cycle CYCLE: daf-yomi, amud-yomi, daf-weekly, mishna-yomit, perek-yomi,\n"
           "nach-yomi or 929. The first entry starts on the cycle's first study day on or after\n"
           "--from (default today) with what the cycle studies that day, at the cycle's pace\n"
           "and weekdays, to the cycle's end; a cycle of several books adds one entry for each\n"
           "book left, from the cycle's first day in it, each following the one before. --time\n"
           "and --duration set the study time (default 07:00 and 00:30). --continue also adds\n"
           "the next cycle from its beginning: its first entry follows the last one when the\n"
           "next cycle starts on the first study day after it, and otherwise (929, whose next\n"
           "cycle starts on a Sunday) keeps the next cycle's start date. Prints one line for\n"
           "each entry added.\n"
           "\n"
           "Examples:\n"
           "  darvona-cli today plan.lst --date 10/1/2027 --json\n"
           "  darvona-cli done plan.lst --entry 2 --through 9/1/2027\n"
           "  darvona-cli replan plan.lst --entry 2 --until 30/6/2027\n"
           "\n"
           "Exit status: 0 done, 1 an error (one line on standard error), 2 wrong usage.\n";
}

} // namespace darvona::cli
