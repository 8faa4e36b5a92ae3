#pragma once

#include "format/OutputOptions.h"
#include "plan/StudyList.h"

#include <filesystem>

// The definitions file (*.lst): the options line of nine "|"-separated fields, then one line of
// 15 fields per study entry; Windows-1255, CR LF.
namespace darvona {

// Written atomically: a failed save leaves any previous file as it was. Throws PlanError naming
// the file and the reason.
void SaveDefinations(const std::filesystem::path& FName, const OutputOptions& options,
                     const StudyList& list);

// Replaces options and list (its entries and the plan's settings) with the file's contents. Every
// entry is read as generation reads it (TypedEntry::fromFields). Throws PlanError naming the file,
// the line and what is wrong (for an entry, also its field); then options and list are unchanged.
void OpenDefinations(const std::filesystem::path& FName, OutputOptions& options, StudyList& list);

} // namespace darvona
