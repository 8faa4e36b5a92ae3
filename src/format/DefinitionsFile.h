#pragma once

#include "errors/Note.h"
#include "format/OutputOptions.h"
#include "format/StudyEntry.h"
#include "plan/StudyList.h"

#include <cstddef>
#include <filesystem>

// The definitions file (*.lst): the options line of nine "|"-separated fields, then one line of
// 15 fields per study entry; Windows-1255, CR LF.
namespace darvona {

// Written atomically: a failed save leaves any previous file as it was. Throws PlanError naming
// the file and the reason.
void SaveDefinations(const std::filesystem::path& FName, const OutputOptions& options,
                     const StudyList& list);

// The largest definitions file read: 32 MiB, room for some 300,000 entries. A larger file is
// not a plan (or not one a person keeps), and reading it would only take the memory.
inline constexpr std::size_t kLargestDefinitionsFile = std::size_t{32} * 1024 * 1024;

// Replaces options and list (its entries and the plan's settings) with the file's contents, every
// entry read and checked (ReadEntry). Throws PlanError naming the file, the line and what is wrong
// (for an entry, also its field), a failed read with its reason, or a file larger than
// kLargestDefinitionsFile; then options and list are unchanged. Empty lines after the last entry
// are ignored. Returns the notes about values this version reads as the default, each naming the
// file and line.
Notes OpenDefinations(const std::filesystem::path& FName, OutputOptions& options, StudyList& list);

// The fields row `row` of the list is saved with.
StudyEntry SavedFields(const StudyList& list, int row);

} // namespace darvona
