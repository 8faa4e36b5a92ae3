/*
 * Times the schedule for the whole-library plan from bench::WholeLibrary in three ways. The lines
 * are generated and written in one pass, generated only, or written only. The writes use the
 * personal format with every column, including the book label. Output goes to an in-memory string,
 * so the cost of growing that string is part of the write time.
 */
#include "WholeLibrary.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

using namespace darvona;
using bench::WholeLibrary;

OutputOptions AllColumns() {
    OutputOptions options;
    options.ChkHDate = options.ChkTime = options.ChkDuring = options.ChkSeferName = true;
    return options;
}

void GenerateAndWrite(benchmark::State& state) {
    const StudyList list = WholeLibrary(static_cast<int>(state.range(0)));
    const OutputOptions options = AllColumns();
    std::size_t lines = 0;
    // The plan is built before the loop, so each iteration times only generating and writing.
    for (auto _ : state) {
        LineStore store = *GenerateLines(list, RunContext{});
        std::ostringstream out;
        WriteSchedule(out, store, options);
        lines = store.size();
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["lines"] = static_cast<double>(lines);
    // Lines times iterations lets the library report lines per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(lines) * state.iterations());
}
BENCHMARK(GenerateAndWrite)->Arg(1)->Unit(benchmark::kMillisecond);
// Twenty-five copies at about 40,000 lines each make roughly a million lines, so this case runs
// once.
BENCHMARK(GenerateAndWrite)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(1);

void GenerateOnly(benchmark::State& state) {
    const StudyList list = WholeLibrary(1);
    const OutputOptions options = AllColumns();
    for (auto _ : state) {
        LineStore store = *GenerateLines(list, RunContext{});
        // The sorted read is included so that generation's figure covers ordering the store as
        // well.
        benchmark::DoNotOptimize(store.ordered(true).size());
    }
}
BENCHMARK(GenerateOnly)->Unit(benchmark::kMillisecond);

void WriteOnly(benchmark::State& state) {
    const OutputOptions options = AllColumns();
    // The store is generated once, outside the timing, and then written again in every iteration.
    LineStore store = *GenerateLines(WholeLibrary(1), RunContext{});
    for (auto _ : state) {
        std::ostringstream out;
        WriteSchedule(out, store, options);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(WriteOnly)->Unit(benchmark::kMillisecond);

} // namespace
