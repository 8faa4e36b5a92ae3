#include "cli/CommandLine.h"
#include "cli/PlanEntry.h"

#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "format/FileNames.h"
#include "format/ICalendarWriter.h"
#include "format/ProgramVersion.h"
#include "format/ScheduleFile.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"

#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <vector>

namespace {

using namespace darvona;

void WriteOutput(const std::string& output, const std::filesystem::path& plan, LineStore& store,
                 const ScheduleRequest& request) {
    if (output == "-") {
        FormatInfo(request.options.OptOutlook).write(std::cout, store, request);
        std::cout.flush();
        if (!std::cout)
            throw PlanError(ErrorCode::WriteFailed, {}, EIO).at("standard output");
        return;
    }
    WriteScheduleFile(CompleteFileName(output, ScheduleExtension(request.options)), plan, store,
                      request);
}

void Generate(const cli::GenerateCommand& command) {
    OutputOptions options;
    StudyList list;
    OpenDefinations(command.plan, options, list);
    if (command.format)
        options.OptOutlook = *command.format;
    std::optional<LineStore> store;
    try {
        store = GenerateLines(list, RunContext{});
    } catch (PlanError& e) {
        e.at(command.plan.string());
        throw;
    }
    const CalendarFileInfo calendar{CalendarName(command.plan), std::nullopt};
    WriteOutput(command.output, command.plan, *store,
                ScheduleRequest{options, list.settings(), RunContext{}, calendar});
    // Not a failure (a plan may hold only entries that add nothing), but worth knowing.
    if (store->empty())
        std::cerr << "darvona-cli: " << command.plan.string()
                  << ": note: the plan produced no schedule lines\n";
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::optional<cli::CommandLine> line = cli::ParseCommandLine(args);
    if (!line) {
        std::cerr << cli::UsageText();
        return 2;
    }
    if (line->help) {
        std::cout << cli::UsageText();
        return 0;
    }
    if (line->version) {
        std::cout << "Darvona " << ProgramVersion() << '\n';
        return 0;
    }
    try {
        if (line->plan) {
            const cli::PlannedAmount planned = cli::PlanEntry(*line->plan);
            if (planned.note)
                std::cerr << "darvona-cli: " << *planned.note << '\n';
            std::cout << planned.amount << '\n' << planned.lastDay << '\n';
            return 0;
        }
        Generate(*line->generate);
        return 0;
    } catch (const std::bad_alloc&) {
        std::cerr << "darvona-cli: " << PlanError(ErrorCode::OutOfMemory).what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "darvona-cli: " << e.what() << '\n';
    }
    return 1;
}
