// A PDF from darvona-cli as a whole process, as a user meets it: start, load the plan, hand over
// to darvona-pdf, generate, lay out and write every page. The whole-library plan as an agenda, and
// as month pages over growing ranges, whose peak memory should stay flat as the pages grow.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr double kKibPerMib = 1024;

struct Usage {
    double cpuMs = 0; // user and system time
    double peakMib = 0;
};

double Milliseconds(const timeval& time) {
    constexpr double kMsPerSecond = 1000;
    constexpr double kUsPerMs = 1000;
    return static_cast<double>(time.tv_sec) * kMsPerSecond +
           static_cast<double>(time.tv_usec) / kUsPerMs;
}

// Prints the whole-library plan with the extra arguments; false when it failed.
bool RunPdf(const std::vector<std::string>& extra, Usage& used) {
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() / "darvona-pdf-bench.pdf";
    std::vector<std::string> args{
        DARVONA_CLI, "generate", DARVONA_WHOLE_LIBRARY, "-o", output.string(), "--format", "pdf"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, DARVONA_CLI, nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    used.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    used.peakMib = static_cast<double>(usage.ru_maxrss) / kKibPerMib;
    std::filesystem::remove(output);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& extra) {
    Usage used;
    double cpuMs = 0;
    for (auto _ : state) {
        if (!RunPdf(extra, used)) {
            state.SkipWithError("printing failed");
            return;
        }
        cpuMs += used.cpuMs;
    }
    // The process's own processor time, which a busy machine inflates less than the wall time.
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["peak_MiB"] = used.peakMib;
}

// The whole library (37,078 lines over 25 years) as an agenda of every line.
void WholeLibraryAgenda(benchmark::State& state) {
    Measure(state, {"--layout", "agenda"});
}
BENCHMARK(WholeLibraryAgenda)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Month pages from January 2027, state.range(0) of them: eight lines a day.
void MonthPages(benchmark::State& state) {
    const int months = static_cast<int>(state.range(0));
    const int lastYear = 2027 + (months - 1) / 12;
    const int lastMonth = (months - 1) % 12 + 1;
    // The first of the next month would print one page more, so the range ends on the 28th.
    Measure(state, {"--to", "28/" + std::to_string(lastMonth) + "/" + std::to_string(lastYear)});
    state.counters["pages"] = months;
}
BENCHMARK(MonthPages)
    ->Arg(1)
    ->Arg(12)
    ->Arg(120)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
