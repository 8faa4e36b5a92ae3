#pragma once

#include "calculators/CalcContext.h"
#include "plan/StudyList.h"
#include "plan/TypedEntry.h"
#include "schedule/DayRange.h"
#include "schedule/LineStore.h"
#include "schedule/RunContext.h"

#include <functional>
#include <optional>
#include <string>

namespace darvona {

// Runs every entry of the list, in row order, through the calculator of its book and unit, into
// a line store of the run's own; each line carries the identity its entry goes by (IdentityOf)
// and its row. An entry that follows another starts after it (ResolvedStarts.h); one with a
// stop date schedules nothing after it. The plan's settings go to every walk. onEntry(row) is
// called before each entry. No store when the run was stopped (then nothing should be written). An
// entry whose study days go past 31/12/9999 keeps the days up to it, and the run is told
// (RunContext::note) which entry was cut short.
std::optional<LineStore> GenerateLines(const StudyList& list, const RunContext& run,
                                       const std::function<void(int)>& onEntry = {});

// The lines of the days `days` only, both ends included: what a view of a few days or a print
// of a date range shows. Every walk still starts at its entry's start, but ends once past the
// last day. With `wanted`, only the rows it accepts are walked (links still resolve through
// every row).
std::optional<LineStore> GenerateDays(const StudyList& list, const DayRange& days,
                                      const RunContext& run = {},
                                      const std::function<bool(int)>& wanted = {});

// What the entry studies on `day`, as a schedule shows it without the book's label; empty on a
// day it does not study.
std::string PortionOnDay(const TypedEntry& entry, std::int32_t day, const PlanSettings& plan);

// One entry's lines into the context's store; a row that studies nothing, or an entry whose unit
// or option has no calculator, adds none.
void GenerateEntry(CalcContext& ctx, const TypedEntry& entry);

} // namespace darvona
