#include "calculators/Calculators.h"
#include "calendar/GregorianCalendar.h"
#include "text/NewFunction.h"

#include <benchmark/benchmark.h>

#include <string>

// The portion walk per line: one unit a day through every book, and a plan big enough to show
// how the line store scales.
namespace {

using namespace darvona;

// One unit a day through Torah, Nevi'im, Ketuvim, Mishna, Talmud, Mishna Berura and Kitzur.
void wholeLibrary(CalcContext& ctx, const std::string& time) {
    StudySchedule start;
    start.startDay = DateToDayNumber(1, 1, 2005);
    start.startMinutes = Time2Minutes(time);
    start.durationMinutes = 30;
    HishuvTora(ctx, start, 1, 1, 1, 1, 0, 0, 0, 0);
    HishuvNeviim(ctx, start, 1, 1, 1, 1, 0);
    HishuvKtuvim(ctx, start, 1, 1, 1, 1, 0);
    HishuvMishnaNEW(ctx, start, 1, 1, 1, 1, 0);
    HishuvBavli(ctx, start, 1, 1, 1, 0);
    HishuvMishnaBrura(ctx, start, 0, 1, 1, 1, true, true);
    HishuvKShAruch(ctx, start, 1, 1, 1);
}

void BM_WholeLibrary(benchmark::State& state) {
    const RunContext run;
    std::size_t lines = 0;
    for (auto _ : state) {
        LineStore store;
        CalcContext ctx{store, run};
        wholeLibrary(ctx, "08:00");
        lines = store.ordered(true).size();
        benchmark::DoNotOptimize(store.ordered(true).back().day);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_WholeLibrary)->Unit(benchmark::kMillisecond);

// About a million lines from 25 whole-library entries at different times, sorted once.
void BM_MillionLines(benchmark::State& state) {
    const RunContext run;
    std::size_t lines = 0;
    for (auto _ : state) {
        LineStore store;
        CalcContext ctx{store, run};
        for (int entry = 0; entry < 25; ++entry) {
            std::string time = std::to_string(entry % 24);
            time.insert(0, 2 - time.size(), '0');
            time += ":00";
            wholeLibrary(ctx, time);
        }
        lines = store.ordered(true).size();
        benchmark::DoNotOptimize(store.ordered(true).back().day);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_MillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
