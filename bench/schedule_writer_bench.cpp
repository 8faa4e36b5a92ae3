#include "WholeLibrary.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

namespace {

using namespace darvona;

// Counts what it is given and keeps nothing, so the writers are measured without the cost of
// growing a string in memory, which a file on disk does not have either.
class CountingBuffer : public std::streambuf {
  public:
    std::size_t count() const { return m_count; }

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        m_count += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++m_count;
        return traits_type::not_eof(c);
    }

  private:
    std::size_t m_count = 0;
};

void WriteWholeLibrary(benchmark::State& state, const OutputOptions& options) {
    LineStore store = *GenerateLines(bench::WholeLibrary(1), RunContext{});
    const CalendarFileInfo info{"whole library", std::chrono::sys_seconds{}};
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingBuffer buffer;
        std::ostream out(&buffer);
        WriteSchedule(out, store, options, {}, info);
        bytes = buffer.count();
    }
    state.counters["lines"] = static_cast<double>(store.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Every column of the personal format, the book label included.
void PersonalWriter(benchmark::State& state) {
    OutputOptions options;
    options.ChkHDate = options.ChkTime = options.ChkDuring = options.ChkSeferName = true;
    WriteWholeLibrary(state, options);
}
BENCHMARK(PersonalWriter)->Unit(benchmark::kMillisecond);

// The same plan as a calendar file with the book label; argument 1 adds a reminder to every
// event.
void ICalendarWriter(benchmark::State& state) {
    OutputOptions options;
    options.OptOutlook = ScheduleFormat::ICalendar;
    options.ChkSeferName = true;
    if (state.range(0) != 0)
        options.reminderMinutes = 10;
    WriteWholeLibrary(state, options);
}
BENCHMARK(ICalendarWriter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
