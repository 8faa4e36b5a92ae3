#pragma once

#include "plan/LineStore.h"
#include "plan/OutputOptions.h"
#include "plan/RunContext.h"
#include "plan/StudyList.h"

#include <functional>

namespace darvona {

// Empties the store and runs every entry of the list, in row order, through the calculator of
// its book and unit. onEntry(row) is called before each entry. Returns false when the run was
// stopped (then nothing should be written). A bad entry throws PlanError naming its row (from
// 1), its book and the field.
bool GenerateLines(const StudyList& list, const OutputOptions& options, LineStore& store,
                   const RunContext& run, const std::function<void(int)>& onEntry = {});

} // namespace darvona
