#include "schedule/LineStore.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

// Reading the store in order after many entries have handed over their lines. Entries that
// study at the same time on the same days put every run's next line on one day, so the merge
// compares lines that differ only in their text, and copies of one entry give identical lines.
namespace {

using namespace darvona;

// One entry's lines, one a day, as a calculator makes them: day number, time, duration, the
// dates, then the book label and the portion.
std::vector<std::string> entryLines(int family, int days) {
    static const std::array<std::string, 7> labels = {
        "תורה: ",       "נביאים: ",     "כתובים: ",     "משניות: ",
        "תלמוד בבלי: ", "משנה ברורה: ", "קיצור שו\"ע: "};
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(days));
    for (int day = 0; day < days; ++day) {
        const auto dayNumber = std::to_string(739000 + day);
        lines.push_back(dayNumber + "|0480|0030|" + std::to_string(day % 28 + 1) +
                        "/3/2032|ה|י\"ד ניסן ה'תשצ\"ב|" + labels[static_cast<std::size_t>(family)] +
                        "פרק " + std::to_string(day / 7 + 1) + " משנה " +
                        std::to_string(day % 7 + 1));
    }
    return lines;
}

// Arg 0: entries (copies of seven books); Arg 1: days each.
void BM_ReadMergedRuns(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    const auto days = static_cast<int>(state.range(1));
    std::vector<std::vector<std::string>> runs;
    for (int entry = 0; entry < entries; ++entry)
        runs.push_back(entryLines(entry % 7, days));
    // Emptying happens outside the timing; filling copies every line in, as the walks do.
    LineStore store;
    for (auto _ : state) {
        state.PauseTiming();
        store.Clear();
        state.ResumeTiming();
        for (const auto& run : runs) {
            for (const auto& line : run)
                store.addPending(line);
            store.commitPending();
        }
        benchmark::DoNotOptimize(store.lines().data());
    }
    state.SetItemsProcessed(state.iterations() * entries * days);
}
BENCHMARK(BM_ReadMergedRuns)->Args({7, 5000})->Args({189, 5000})->Unit(benchmark::kMillisecond);

} // namespace
