// The study of one day on the whole library: what `darvona-cli today` and the Today view work
// out, generating only as far as the day asked for.
#include "WholeLibrary.h"
#include "generation/DayStudy.h"
#include "generation/EntryStatus.h"
#include "generation/Marking.h"

#include <benchmark/benchmark.h>

namespace {

using namespace darvona;

// A day some way into the plan: the walks run from their start to it.
void StudyOfOneDay(benchmark::State& state) {
    StudyList plan = bench::WholeLibrary(1);
    const std::int32_t day = DateToDayNumber(1, 1, 2027) + static_cast<int>(state.range(0));
    // One entry marked, so that the days behind are counted too.
    MarkLearned(plan, 0, DateToDayNumber(1, 1, 2027));
    std::size_t lines = 0;
    for (auto _ : state)
        lines = StudyOfDay(plan, day, true).lines.size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(StudyOfOneDay)->Arg(30)->Arg(3650)->Unit(benchmark::kMillisecond);

// What the study list works out each time it shows the plan: every entry's last study day and
// its status on a day some way into the plan, with one entry marked and another following it.
void StatusOfEveryEntry(benchmark::State& state) {
    StudyList plan = bench::WholeLibrary(1);
    MarkLearned(plan, 0, DateToDayNumber(1, 1, 2027));
    TypedEntry follower = plan.entry(plan.ListCount() - 1);
    follower.tracking.follows = plan.entry(0).tracking.identity;
    plan.replace(plan.ListCount() - 1, follower);
    const std::int32_t day = DateToDayNumber(1, 1, 2027) + static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(EntryStatuses(plan, day));
}
BENCHMARK(StatusOfEveryEntry)->Arg(30)->Arg(3650)->Unit(benchmark::kMillisecond);

} // namespace
