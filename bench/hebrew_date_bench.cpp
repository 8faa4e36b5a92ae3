#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"

#include <benchmark/benchmark.h>

#include <vector>

#ifdef DARVONA_HAVE_LIBHDATE
#include <hdate.h>
#endif

// Hebrew dates the way a schedule asks for them: one per line, day after day. Counters give the
// time per converted date.
namespace {

using namespace darvona;

// Fifty years of consecutive days from 1 January 2000.
std::vector<MyDate> consecutiveDays() {
    std::vector<MyDate> dates;
    const std::int32_t first = DateToDayNumber(1, 1, 2000);
    for (std::int32_t n = first; n < first + 50 * 365; ++n) {
        dates.push_back(DayNumberToDate(n));
    }
    return dates;
}

// One date a year: every conversion lands in a year other than the last one.
std::vector<MyDate> oneDayAYear() {
    std::vector<MyDate> dates;
    for (int year = 1800; year < 2300; ++year) {
        dates.push_back(MakeMyDate(15, 3, year));
    }
    return dates;
}

void setTimePerDate(benchmark::State& state, std::size_t dates) {
    state.counters["per_date"] = benchmark::Counter(static_cast<double>(dates),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void convertAll(benchmark::State& state, const std::vector<MyDate>& dates) {
    for (auto _ : state) {
        for (const MyDate& g : dates) {
            benchmark::DoNotOptimize(DateLToH(g.Day, g.Month, g.Year));
        }
    }
    setTimePerDate(state, dates.size());
}

void BM_DateLToH_ConsecutiveDays(benchmark::State& state) {
    convertAll(state, consecutiveDays());
}
BENCHMARK(BM_DateLToH_ConsecutiveDays);

void BM_DateLToH_OneDayAYear(benchmark::State& state) {
    convertAll(state, oneDayAYear());
}
BENCHMARK(BM_DateLToH_OneDayAYear);

#ifdef DARVONA_HAVE_LIBHDATE
void BM_Libhdate_ConsecutiveDays(benchmark::State& state) {
    const std::vector<MyDate> dates = consecutiveDays();
    for (auto _ : state) {
        for (const MyDate& g : dates) {
            int day = 0, month = 0, year = 0, tishrei = 0, nextTishrei = 0;
            hdate_jd_to_hdate(hdate_gdate_to_jd(g.Day, g.Month, g.Year), &day, &month, &year,
                              &tishrei, &nextTishrei);
            benchmark::DoNotOptimize(day);
            benchmark::DoNotOptimize(month);
            benchmark::DoNotOptimize(year);
        }
    }
    setTimePerDate(state, dates.size());
}
BENCHMARK(BM_Libhdate_ConsecutiveDays);
#endif

} // namespace
