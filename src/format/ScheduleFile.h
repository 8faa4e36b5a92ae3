#pragma once

#include "format/ScheduleFormats.h"
#include "schedule/LineStore.h"

#include <filesystem>

namespace darvona {

// Writes the schedule to the file at `path` in the request's format, the one way every part of
// the program saves a schedule: the plan file it was made from (`plan`, empty when there is
// none) is refused however it is named, and the file is written safely (SafeFile), so a failure
// leaves what was there before. Throws PlanError naming the path.
void WriteScheduleFile(const std::filesystem::path& path, const std::filesystem::path& plan,
                       LineStore& store, const ScheduleRequest& request);

} // namespace darvona
