#pragma once

#include "Schedules.h"
#include "calculators/Calculators.h"
#include "schedule/DayLine.h"

#include <string>
#include <vector>

namespace darvona::test {

// One calculator run against a fresh line store, with the first-start output options.
struct CalcRun {
    OutputOptions options;
    LineStore store;
    RunContext run;
    CalcContext ctx{options, store, run};

    // Field 6 (the portion text) of every line, in store order.
    std::vector<std::string> texts() {
        std::vector<std::string> result;
        for (const auto& line : store.lines())
            result.emplace_back(SplitDayLine(line).text);
        return result;
    }
};

inline constexpr const char* allDays = "1234567";

} // namespace darvona::test
