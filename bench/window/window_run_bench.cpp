// The schedule run as the window does it against the command-line tool's way, on one plan of
// 300 entries. Run under the offscreen platform (set below), with the window shown.
#include "WholeLibrary.h"
#include "format/SafeFile.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"
#include "window/MainWindow.h"
#include "window/MainWindowCommands.h"
#include "window/TodayView.h"
#include "window/UserDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace darvona;

constexpr int kEntries = 300;
constexpr int kLibraryBooks = 7;

constexpr int kAmount = 5;

struct SetAmount {
    void operator()(NoBookEntry&) const {}
    void operator()(MishnaBeruraEntry& e) const { e.seifimPerDay = kAmount; }
    void operator()(auto& e) const { e.amount = kAmount; }
};

// 300 entries through every book that has a calculator, five units a day.
StudyList ThreeHundredEntries() {
    const StudyList library = bench::WholeLibrary(kEntries / kLibraryBooks + 1);
    StudyList plan;
    for (int row = 0; row < kEntries; ++row) {
        TypedEntry entry = library.entry(row);
        std::visit(SetAmount{}, entry.values);
        plan.append(entry);
    }
    return plan;
}

// The answers a user gives a run: this file, and no thanks to opening it.
class RunAnswers : public UserDialogs {
  public:
    explicit RunAnswers(QString file) : m_file(std::move(file)) {}
    int message(const QString&, const QString&, int, bool) override { return AnswerNo; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return m_file; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool openUrl(const QUrl&) override { return true; }
    std::optional<JoinRequest> joinCycle(const JoinRequest&, bool) override { return {}; }

  private:
    QString m_file;
};

void CommandLineRun(benchmark::State& state) {
    const StudyList plan = ThreeHundredEntries();
    const OutputOptions options;
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath(QStringLiteral("plan.txt")).toStdString();
    std::size_t lines = 0;
    for (auto _ : state) {
        LineStore store = *GenerateLines(plan, RunContext{});
        SafeFile file(path);
        WriteSchedule(file.stream(), store, options);
        file.commit();
        lines = store.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(CommandLineRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void WindowRun(benchmark::State& state) {
    QTemporaryDir dir;
    RunAnswers answers(dir.filePath(QStringLiteral("plan.txt")));
    MainWindow window(false);
    window.setDialogs(&answers);
    window.studyList() = ThreeHundredEntries();
    window.UpdHebrewList();
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        window.commands().scheduleRun().CmdDo_Click();
}
BENCHMARK(WindowRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Ctrl+T on the whole library: the Today view made, filled and shown.
void TodayViewOpens(benchmark::State& state) {
    MainWindow window(false);
    window.studyList() = bench::WholeLibrary(1);
    window.UpdHebrewList();
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.showToday();
        QApplication::processEvents();
        window.todayView()->hide();
    }
}
BENCHMARK(TodayViewOpens)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
