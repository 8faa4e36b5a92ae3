#include "cli/CommandLine.h"
#include "cli/PlanEntry.h"

#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "format/FileNames.h"
#include "format/ProgramVersion.h"
#include "format/SafeFile.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"

#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <system_error>
#include <vector>

namespace {

using namespace darvona;

void WriteOutput(const std::string& output, const std::filesystem::path& plan, LineStore& store,
                 const OutputOptions& options, const CalendarFileInfo& calendar) {
    if (output == "-") {
        WriteSchedule(std::cout, store, options, {}, calendar);
        std::cout.flush();
        if (!std::cout)
            throw PlanError(ErrorCode::WriteFailed, {}, EIO).at("standard output");
        return;
    }
    const std::filesystem::path path = CompleteFileName(output, ScheduleExtension(options));
    // Identity, not spelling: "./plan.lst", a link to it or a hard link all name the plan.
    std::error_code ignored;
    if (std::filesystem::equivalent(path, plan, ignored))
        throw PlanError(ErrorCode::TargetIsInput, {plan.string()}).at(path.string());
    SafeFile file(path);
    try {
        WriteSchedule(file.stream(), store, options, {}, calendar);
    } catch (PlanError& e) {
        e.at(path.string());
        throw;
    }
    file.commit();
}

void Generate(const cli::GenerateCommand& command) {
    OutputOptions options;
    StudyList list;
    OpenDefinations(command.plan, options, list);
    if (command.format)
        options.OptOutlook = *command.format;
    std::optional<LineStore> store;
    try {
        store = GenerateLines(list, options, RunContext{});
    } catch (PlanError& e) {
        e.at(command.plan.string());
        throw;
    }
    WriteOutput(command.output, command.plan, *store, options,
                CalendarFileInfo{CalendarName(command.plan), std::nullopt});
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
