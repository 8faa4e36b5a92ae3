#include "generation/Generation.h"
#include "plan/ScheduleWriter.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <sstream>
#include <string>

namespace {

using namespace darvona;

StudyEntry Entry(const std::string& time, std::initializer_list<std::string> from4) {
    StudyEntry entry;
    entry.setField(1, "1/1/2027");
    entry.setField(2, time);
    entry.setField(3, "00:30");
    int k = 4;
    for (const std::string& field : from4)
        entry.setField(k++, field);
    entry.setField(15, "1234567");
    return entry;
}

// One unit a day through every book that has a calculator: about 40,000 lines per copy. Each
// copy starts a minute later than the one before.
StudyList WholeLibrary(int copies) {
    StudyList list;
    for (int copy = 0; copy < copies; ++copy) {
        const std::string time = "08:" + std::string(copy < 10 ? "0" : "") + std::to_string(copy);
        for (const StudyEntry& entry : {
                 Entry(time, {"תורה", "1", "1", "1", "1", "1", "1", "1"}),
                 Entry(time, {"נביאים", "1", "1", "1", "1", "1", "", "1"}),
                 Entry(time, {"כתובים", "1", "1", "1", "1", "1", "", "1"}),
                 Entry(time, {"משניות", "1", "1,1,0", "1", "1", "2"}),
                 Entry(time, {"תלמוד בבלי", "1", "1", "1", "0", "1", "1"}),
                 Entry(time, {"משנה ברורה", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1"}),
                 Entry(time, {"קיצור שו\"ע", "1", "1", "1"}),
             })
            list.append(entry);
    }
    return list;
}

OutputOptions AllColumns() {
    OutputOptions options;
    options.ChkHDate = options.ChkTime = options.ChkDuring = options.ChkSeferName = true;
    return options;
}

void GenerateAndWrite(benchmark::State& state) {
    const StudyList list = WholeLibrary(static_cast<int>(state.range(0)));
    const OutputOptions options = AllColumns();
    std::size_t lines = 0;
    for (auto _ : state) {
        LineStore store = *GenerateLines(list, options, RunContext{});
        std::ostringstream out;
        WriteSchedule(out, store, options);
        lines = store.size();
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(static_cast<std::int64_t>(lines) * state.iterations());
}
BENCHMARK(GenerateAndWrite)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateAndWrite)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(1);

void GenerateOnly(benchmark::State& state) {
    const StudyList list = WholeLibrary(1);
    const OutputOptions options = AllColumns();
    for (auto _ : state) {
        LineStore store = *GenerateLines(list, options, RunContext{});
        benchmark::DoNotOptimize(store.lines().data());
    }
}
BENCHMARK(GenerateOnly)->Unit(benchmark::kMillisecond);

void WriteOnly(benchmark::State& state) {
    const OutputOptions options = AllColumns();
    LineStore store = *GenerateLines(WholeLibrary(1), options, RunContext{});
    for (auto _ : state) {
        std::ostringstream out;
        WriteSchedule(out, store, options);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(WriteOnly)->Unit(benchmark::kMillisecond);

} // namespace
