#pragma once

#include "calculators/CalcContext.h"
#include "format/OutputOptions.h"
#include "plan/StudyList.h"
#include "plan/TypedEntry.h"
#include "schedule/LineStore.h"
#include "schedule/RunContext.h"

#include <functional>
#include <optional>

namespace darvona {

// Runs every entry of the list, in row order, through the calculator of its book and unit, into
// a line store of the run's own; each entry's lines carry its EntryIdentity as their tag.
// onEntry(row) is called before each entry. No store when the run
// was stopped (then nothing should be written). A bad entry throws PlanError naming its row
// (from 1), its book and the field.
std::optional<LineStore> GenerateLines(const StudyList& list, const OutputOptions& options,
                                       const RunContext& run,
                                       const std::function<void(int)>& onEntry = {});

// One entry's lines into the context's store; an entry whose unit or option has no calculator
// adds none.
void GenerateEntry(CalcContext& ctx, const TypedEntry& entry);

} // namespace darvona
