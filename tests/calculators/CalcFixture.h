#pragma once

#include "DayLines.h"
#include "Schedules.h"
#include "calculators/Calculators.h"

#include <string>
#include <vector>

namespace darvona::test {

// One calculator run against a fresh line store. The options only say how lines read in
// lines(): the walks never see them.
struct CalcRun {
    OutputOptions options;
    LineStore store;
    RunContext run;
    CalcContext ctx{store, run};

    // Every line in store order, as DayLineText writes it; made again only when the store or
    // the options changed, so that views of it stay valid.
    const std::vector<std::string>& lines() {
        if (m_lines.size() != store.size() || !(m_linesOptions == options)) {
            m_lines = DayLineTexts(store, options);
            m_linesOptions = options;
        }
        return m_lines;
    }

    // The text shown for every line, in store order.
    std::vector<std::string> texts() {
        std::vector<std::string> result;
        for (const auto& line : lines())
            result.emplace_back(SplitDayLine(line).text);
        return result;
    }

  private:
    std::vector<std::string> m_lines;
    OutputOptions m_linesOptions;
};

inline constexpr const char* allDays = "1234567";

} // namespace darvona::test
