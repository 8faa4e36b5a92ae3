#pragma once

#include "format/OutputOptions.h"
#include "schedule/LineStore.h"
#include "schedule/RunContext.h"

namespace darvona {

// What every calculator reads and writes besides its entry's values: the output options (read
// at every study day), the line store it hands its lines to, and the run's stop and progress.
struct CalcContext {
    const OutputOptions& options;
    LineStore& LstAll;
    const RunContext& run;
};

} // namespace darvona
