#include "cli/CommandLine.h"
#include "cli/ScheduleOutput.h"
#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "format/ICalendarWriter.h"
#include "generation/Generation.h"
#include "print/PdfFormat.h"
#include "print/PrintDays.h"
#include "print/PrintedFormat.h"
#include "print/ScheduleLines.h"
#include "reporting/ErrorMessages.h"

#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace darvona;

// Larger than any page's buffers.
constexpr int kKeptAllocation = 64 * 1024 * 1024;

// The name the program's messages begin with: darvona-cli starts it under its own name.
std::string g_program = "darvona-pdf";

void Print(const cli::GenerateCommand& args) {
    OutputOptions options;
    StudyList list;
    Notes notes = OpenDefinations(args.plan, options, list);
    options.OptOutlook = *print::PdfFormat();
    options.printLayout = args.layout.value_or(options.printLayout);
    options.paper = args.paper.value_or(options.paper);
    RunContext run;
    run.note = [&](Note note) { notes.push_back(std::move(note.at(args.plan.string()))); };
    LineStore store = cli::GenerateRequested(args, list, run);
    // The months of the days asked for are printed even where they hold no lines.
    std::optional<DayRange> days;
    if (args.from || args.to)
        days =
            print::ResolveRange(args.from, args.to, print::LineDays(store, options.ChkSeferName));
    const CalendarFileInfo named{CalendarName(args.plan), std::nullopt};
    const Notes written = cli::WriteScheduleOutput(
        args.output, args.plan, store,
        ScheduleRequest{options, list.settings(), RunContext{}, named, days});
    notes.insert(notes.end(), written.begin(), written.end());
    cli::PrintScheduleNotes(g_program, args.plan, notes, store);
}

// Qt's own notes (a missing runtime folder and the like) mean nothing to the user of a program
// that shows no window; only its failures are passed on.
void KeepQtFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << g_program << ": " << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 0)
        g_program = std::filesystem::path(argv[0]).filename().string();
    // darvona-cli hands over its whole command line: "generate PLAN -o OUTPUT ...".
    print::RegisterPrintedFormat();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::optional<cli::CommandLine> line = cli::ParseCommandLine(args);
    if (!line || !line->generate) {
        std::cerr << cli::UsageText();
        return 2;
    }
    // Every page's text is gathered in a buffer of its own before it is compressed; kept memory
    // is reused for the next page instead of going back to the system and faulting in again.
    mallopt(M_MMAP_THRESHOLD, kKeptAllocation);
    mallopt(M_TRIM_THRESHOLD, kKeptAllocation);
    // The pages are drawn off screen: no display is needed, whatever the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQtFailures);
    // Qt reads its own options from the arguments; it is given only the program's name.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    try {
        Print(*line->generate);
        return 0;
    } catch (const PlanError& e) {
        std::cerr << g_program << ": " << ErrorMessage(e, true) << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << g_program << ": " << ErrorMessage(PlanError(ErrorCode::OutOfMemory), true)
                  << '\n';
    } catch (const std::exception& e) {
        std::cerr << g_program << ": " << e.what() << '\n';
    }
    return 1;
}
