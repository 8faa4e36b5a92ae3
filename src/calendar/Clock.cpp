/*
 * Keeps the process-wide clock pointer, which starts on the system clock, and implements that
 * clock's local date and current second.
 */
#include "calendar/Clock.h"

#include "calendar/GregorianCalendar.h"

#include <ctime>

namespace darvona {

namespace {

// tm_year counts from 1900, tm_mon from 0.
constexpr int kTmYearBase = 1900;

const SystemClock kSystemClock;
const Clock* g_current = &kSystemClock;

} // namespace

std::int32_t SystemClock::today() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now());
    std::tm local{};
    // The local fields are offset here: tm_mon + 1 and tm_year + 1900 give the month and year
    // DateToDayNumber expects.
    localtime_r(&seconds, &local);
    return DateToDayNumber(local.tm_mday, local.tm_mon + 1, local.tm_year + kTmYearBase);
}

std::chrono::sys_seconds SystemClock::now() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

const Clock& Clock::current() {
    return *g_current;
}

void Clock::setCurrent(const Clock* clock) {
    // A null pointer restores the system clock.
    g_current = clock ? clock : &kSystemClock;
}

} // namespace darvona
