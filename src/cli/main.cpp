#include "cli/CommandLine.h"

#include "generation/Generation.h"
#include "plan/DefinitionsFile.h"
#include "plan/PlanError.h"
#include "plan/ScheduleWriter.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

using namespace darvona;

// Failures are reported with the file they concern in front of the message.
struct FileFailure {
    std::string file;
    std::string message;
};

void WriteOutput(const std::string& output, LineStore& store, const OutputOptions& options) {
    if (output == "-") {
        WriteSchedule(std::cout, store, options);
        std::cout.flush();
        if (!std::cout)
            throw FileFailure{"standard output", "cannot write"};
        return;
    }
    const std::filesystem::path path = cli::CompleteOutputName(output, ScheduleExtension(options));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw FileFailure{path.string(),
                          std::string("cannot create the file: ") + std::strerror(errno)};
    try {
        WriteSchedule(out, store, options);
    } catch (const PlanError& e) {
        throw FileFailure{path.string(), e.what()};
    }
    out.close();
    if (!out)
        throw FileFailure{path.string(),
                          std::string("cannot write the file: ") + std::strerror(errno)};
}

void Generate(const cli::GenerateCommand& command) {
    OutputOptions options;
    StudyList list;
    OpenDefinations(command.plan, options, list);
    std::optional<LineStore> store;
    try {
        store = GenerateLines(list, options, RunContext{});
    } catch (const std::exception& e) {
        throw FileFailure{command.plan.string(), e.what()};
    }
    WriteOutput(command.output, *store, options);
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
    try {
        Generate(*line->generate);
        return 0;
    } catch (const FileFailure& failure) {
        std::cerr << "darvona-cli: " << failure.file << ": " << failure.message << '\n';
    } catch (const std::exception& e) {
        std::cerr << "darvona-cli: " << e.what() << '\n';
    }
    return 1;
}
