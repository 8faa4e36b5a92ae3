/*
 * Connects a generate command to generation and output. It generates either the whole plan or a
 * range of days, sends the resulting store either to a stream of this process or to a file, and
 * prints notes to standard error. Whichever way the output goes, writing over the plan file that
 * was read is refused.
 */
#include "cli/ScheduleOutput.h"

#include "cli/OutputStreams.h"
#include "errors/PlanError.h"
#include "format/FileNames.h"
#include "format/ScheduleFile.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"
#include "reporting/ErrorMessages.h"

#include <iostream>
#include <sys/stat.h>

namespace darvona::cli {
namespace {

// Whether descriptor fd is open on the plan file itself.
bool IsThePlan(int fd, const std::filesystem::path& plan) {
    // Two names refer to the same file when the device and inode match, even through links such as
    // /dev/fd/N. If either stat call fails, the answer is false.
    struct stat stream {};
    struct stat file {};
    return fstat(fd, &stream) == 0 && stat(plan.c_str(), &file) == 0 &&
           stream.st_dev == file.st_dev && stream.st_ino == file.st_ino;
}

} // namespace

LineStore GenerateRequested(const GenerateCommand& command, const StudyList& list,
                            const RunContext& run) {
    // The run has no stop, so it always gives its store.
    std::optional<LineStore> store =
        command.from || command.to
            ? GenerateDays(list,
                           DayRange{command.from.value_or(1), command.to.value_or(kLastDayNumber)},
                           run)
            : GenerateLines(list, run);
    return std::move(*store);
}

Notes WriteScheduleOutput(const std::string& output, const std::filesystem::path& plan,
                          LineStore& store, const ScheduleRequest& request) {
    if (const std::optional<int> fd = NamedDescriptor(output)) {
        // A bare "-" is named "standard output" in messages, while other names are shown as they
        // were given.
        const std::string name = output == "-" ? kStandardOutput : output;
        if (IsThePlan(*fd, plan))
            throw PlanError(ErrorCode::TargetIsInput, {plan.string()}).at(name);
        WriteToDescriptor(*fd, name, [&](std::ostream& out) {
            // The writer for the chosen format is picked by FormatInfo and writes the whole store.
            FormatInfo(request.options.OptOutlook).write(out, store, request);
        });
        return {};
    }
    // A file name gets the format's extension from CompleteFileName, and the notes
    // WriteScheduleFile returns are passed back to the caller.
    return WriteScheduleFile(CompleteFileName(output, ScheduleExtension(request.options)), plan,
                             store, request);
}

void PrintNotes(std::string_view program, const Notes& notes) {
    for (const Note& note : notes)
        std::cerr << program << ": " << NoteMessage(note, true) << '\n';
}

void PrintScheduleNotes(std::string_view program, const std::filesystem::path& plan,
                        const Notes& notes, const LineStore& store) {
    PrintNotes(program, notes);
    if (store.empty())
        std::cerr << program << ": " << plan.string()
                  << ": note: the plan produced no schedule lines\n";
}

} // namespace darvona::cli
