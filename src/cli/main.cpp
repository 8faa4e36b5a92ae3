/*
 * Entry point of darvona-cli. It parses the arguments and dispatches to exactly one command.
 * Answers go to standard output through PrintAnswer, and notes and errors go to standard error,
 * each prefixed with kProgram. The exit status is 2 for a command line that does not parse, 1 for
 * any error caught while running, and 0 otherwise. Generating a PDF does not return here, because
 * the process becomes darvona-pdf.
 */
#include "cli/CommandLine.h"
#include "cli/JoinPlan.h"
#include "cli/LargePageHeap.h"
#include "cli/LivingCommands.h"
#include "cli/OutputStreams.h"
#include "cli/PdfPrinter.h"
#include "cli/PlanEntry.h"
#include "cli/ScheduleOutput.h"

#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "format/ICalendarWriter.h"
#include "format/ProgramVersion.h"
#include "generation/Generation.h"
#include "plan/PlanLinks.h"
#include "print/PdfFormat.h"
#include "reporting/ErrorMessages.h"

#include <exception>
#include <iostream>
#include <new>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace darvona;

// The name the program's messages begin with.
constexpr std::string_view kProgram = "darvona-cli";

void PrintNotes(const Notes& notes) {
    cli::PrintNotes(kProgram, notes);
}

// Loads the plan and applies --format. For the PDF format it hands off to darvona-pdf before
// printing any notes, so they are not printed twice.
void Generate(const cli::GenerateCommand& command, char* argv[]) {
    OutputOptions options;
    StudyList list;
    const Notes loaded = OpenDefinations(command.plan, options, list);
    if (command.format)
        options.OptOutlook = *command.format;
    // darvona-pdf reads the plan again and says what there is to say about it.
    if (options.OptOutlook == print::PdfFormat())
        cli::RunPdfPrinter(argv);
    PrintNotes(loaded);
    // Layout and paper options are refused only after the PDF hand-off, so that they still reach
    // darvona-pdf.
    if (command.layout || command.paper)
        throw PlanError("--layout and --paper apply to the PDF format only");
    CalendarFileInfo calendar{CalendarName(command.plan), std::nullopt, ReplanCounts(list)};
    // A bad SOURCE_DATE_EPOCH is refused before the work, not after it.
    if (options.OptOutlook == ScheduleFormat::ICalendar)
        calendar.stamp = CalendarStamp();
    Notes notes;
    RunContext run;
    // Each note raised during generation is tagged with the plan path before it is kept.
    run.note = [&](Note note) { notes.push_back(std::move(note.at(command.plan.string()))); };
    LineStore store = cli::GenerateRequested(command, list, run);
    const Notes written =
        cli::WriteScheduleOutput(command.output, command.plan, store,
                                 ScheduleRequest{options, list.settings(), RunContext{}, calendar});
    // Notes from writing follow the notes from generation, so they print in the order they arose.
    notes.insert(notes.end(), written.begin(), written.end());
    cli::PrintScheduleNotes(kProgram, command.plan, notes, store);
}

// Standard output is flushed and checked before the exit: an answer lost on a full device or a
// closed stream is a failure, with its reason.
void PrintAnswer(const std::string& text) {
    cli::WriteToDescriptor(STDOUT_FILENO, cli::kStandardOutput,
                           [&](std::ostream& out) { out << text; });
}

} // namespace

int main(int argc, char* argv[]) {
    // Called before any other work, so that the heap is set up before the schedule is allocated.
    cli::UseLargePagesForHeap();
    // The PDF format is known here by its entry alone: darvona-pdf draws it.
    print::RegisterPdfFormat({});
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::optional<cli::CommandLine> line = cli::ParseCommandLine(args);
    // A command line that does not parse prints the usage on standard error and exits with 2,
    // without running any command.
    if (!line) {
        std::cerr << cli::UsageText();
        return 2;
    }
    try {
        // Help wins over version, and both win over the commands. When no command is set, generate
        // is assumed.
        if (line->help) {
            PrintAnswer(std::string(cli::UsageText()));
        } else if (line->version) {
            PrintAnswer("Darvona " + std::string(ProgramVersion()) + "\n");
        } else if (line->join) {
            const cli::JoinedPlan joined = cli::JoinPlan(*line->join);
            PrintNotes(joined.loadNotes);
            if (joined.note)
                std::cerr << kProgram << ": " << *joined.note << '\n';
            std::string added;
            for (const std::string& entry : joined.added)
                added += entry + '\n';
            PrintAnswer(added);
        } else if (line->plan) {
            const cli::PlannedAmount planned = cli::PlanEntry(*line->plan);
            PrintNotes(planned.loadNotes);
            if (planned.note)
                std::cerr << kProgram << ": " << *planned.note << '\n';
            PrintAnswer(std::to_string(planned.amount) + "\n" + planned.lastDay + "\n");
        } else if (line->today || line->done || line->replan) {
            // The first command that is set runs, in the order today, done, replan.
            const cli::Answer answer = line->today  ? cli::RunToday(*line->today)
                                       : line->done ? cli::RunDone(*line->done)
                                                    : cli::RunReplan(*line->replan);
            PrintNotes(answer.notes);
            PrintAnswer(answer.text);
        } else {
            Generate(*line->generate, argv);
        }
        return 0;
    } catch (const PlanError& e) {
        std::cerr << kProgram << ": " << ErrorMessage(e, true) << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << kProgram << ": " << ErrorMessage(PlanError(ErrorCode::OutOfMemory), true)
                  << '\n';
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << e.what() << '\n';
    }
    return 1;
}
