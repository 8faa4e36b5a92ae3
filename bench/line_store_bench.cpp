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

struct EntryLines {
    std::string_view label;
    std::vector<std::string> texts;
};

// One entry's portions, one a day, as a calculator makes them.
EntryLines entryLines(int family, int days) {
    static const std::array<std::string_view, 7> labels = {
        "תורה: ",       "נביאים: ",     "כתובים: ",     "משניות: ",
        "תלמוד בבלי: ", "משנה ברורה: ", "קיצור שו\"ע: "};
    EntryLines lines{labels[static_cast<std::size_t>(family)], {}};
    lines.texts.reserve(static_cast<std::size_t>(days));
    for (int day = 0; day < days; ++day)
        lines.texts.push_back("פרק " + std::to_string(day / 7 + 1) + " משנה " +
                              std::to_string(day % 7 + 1));
    return lines;
}

// Arg 0: entries (copies of seven books); Arg 1: days each.
void BM_ReadMergedRuns(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    const auto days = static_cast<int>(state.range(1));
    std::vector<EntryLines> runs;
    for (int entry = 0; entry < entries; ++entry)
        runs.push_back(entryLines(entry % 7, days));
    // Emptying happens outside the timing; filling copies every text in, as the walks do.
    LineStore store;
    for (auto _ : state) {
        state.PauseTiming();
        store.Clear();
        state.ResumeTiming();
        for (std::size_t entry = 0; entry < runs.size(); ++entry) {
            store.setEntry(entry, static_cast<std::int32_t>(entry));
            ScheduleLine line;
            line.startMinutes = 480;
            line.durationMinutes = 30;
            line.label = runs[entry].label;
            for (std::size_t day = 0; day < runs[entry].texts.size(); ++day) {
                line.day = 739000 + static_cast<std::int32_t>(day);
                line.text = runs[entry].texts[day];
                store.addPending(line);
            }
            store.commitPending();
        }
        benchmark::DoNotOptimize(store.ordered(true).size());
    }
    state.SetItemsProcessed(state.iterations() * entries * days);
}
BENCHMARK(BM_ReadMergedRuns)->Args({7, 5000})->Args({189, 5000})->Unit(benchmark::kMillisecond);

} // namespace
