#include "cli/CommandLine.h"
#include "cli/OutputStreams.h"
#include "cli/PlanEntry.h"

#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "format/FileNames.h"
#include "format/ICalendarWriter.h"
#include "format/ProgramVersion.h"
#include "format/ScheduleFile.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"
#include "reporting/ErrorMessages.h"

#include <exception>
#include <iostream>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace darvona;

const std::string kStandardOutput = "standard output";

void PrintNotes(const Notes& notes) {
    for (const Note& note : notes)
        std::cerr << "darvona-cli: " << NoteMessage(note, true) << '\n';
}

// Whether descriptor fd is open on the plan file itself.
bool IsThePlan(int fd, const std::filesystem::path& plan) {
    struct stat stream {};
    struct stat file {};
    return fstat(fd, &stream) == 0 && stat(plan.c_str(), &file) == 0 &&
           stream.st_dev == file.st_dev && stream.st_ino == file.st_ino;
}

// Writes the schedule to the output; returns what the user should know about the writing.
Notes WriteOutput(const std::string& output, const std::filesystem::path& plan, LineStore& store,
                  const ScheduleRequest& request) {
    if (const std::optional<int> fd = cli::NamedDescriptor(output)) {
        const std::string name = output == "-" ? kStandardOutput : output;
        if (IsThePlan(*fd, plan))
            throw PlanError(ErrorCode::TargetIsInput, {plan.string()}).at(name);
        cli::WriteToDescriptor(*fd, name, [&](std::ostream& out) {
            FormatInfo(request.options.OptOutlook).write(out, store, request);
        });
        return {};
    }
    return WriteScheduleFile(CompleteFileName(output, ScheduleExtension(request.options)), plan,
                             store, request);
}

void Generate(const cli::GenerateCommand& command) {
    OutputOptions options;
    StudyList list;
    PrintNotes(OpenDefinations(command.plan, options, list));
    if (command.format)
        options.OptOutlook = *command.format;
    CalendarFileInfo calendar{CalendarName(command.plan), std::nullopt};
    // A bad SOURCE_DATE_EPOCH is refused before the work, not after it.
    if (options.OptOutlook == ScheduleFormat::ICalendar)
        calendar.stamp = CalendarStamp();
    Notes notes;
    RunContext run;
    run.note = [&](Note note) { notes.push_back(std::move(note.at(command.plan.string()))); };
    // The run has no stop, so it always gives its store.
    std::optional<LineStore> store = GenerateLines(list, run);
    const Notes written =
        WriteOutput(command.output, command.plan, *store,
                    ScheduleRequest{options, list.settings(), RunContext{}, calendar});
    notes.insert(notes.end(), written.begin(), written.end());
    PrintNotes(notes);
    // Not a failure (a plan may hold only entries that add nothing), but worth knowing.
    if (store->empty())
        std::cerr << "darvona-cli: " << command.plan.string()
                  << ": note: the plan produced no schedule lines\n";
}

// Standard output is flushed and checked before the exit: an answer lost on a full device or a
// closed stream is a failure, with its reason.
void PrintAnswer(const std::string& text) {
    cli::WriteToDescriptor(STDOUT_FILENO, kStandardOutput, [&](std::ostream& out) { out << text; });
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::optional<cli::CommandLine> line = cli::ParseCommandLine(args);
    if (!line) {
        std::cerr << cli::UsageText();
        return 2;
    }
    try {
        if (line->help) {
            PrintAnswer(std::string(cli::UsageText()));
        } else if (line->version) {
            PrintAnswer("Darvona " + std::string(ProgramVersion()) + "\n");
        } else if (line->plan) {
            const cli::PlannedAmount planned = cli::PlanEntry(*line->plan);
            PrintNotes(planned.loadNotes);
            if (planned.note)
                std::cerr << "darvona-cli: " << *planned.note << '\n';
            PrintAnswer(std::to_string(planned.amount) + "\n" + planned.lastDay + "\n");
        } else {
            Generate(*line->generate);
        }
        return 0;
    } catch (const PlanError& e) {
        std::cerr << "darvona-cli: " << ErrorMessage(e, true) << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "darvona-cli: " << ErrorMessage(PlanError(ErrorCode::OutOfMemory), true)
                  << '\n';
    } catch (const std::exception& e) {
        std::cerr << "darvona-cli: " << e.what() << '\n';
    }
    return 1;
}
