#pragma once

#include "errors/Note.h"
#include "format/ScheduleFormats.h"
#include "schedule/LineStore.h"

#include <filesystem>

namespace darvona {

// Writes the schedule to the file at `path` in the request's format, the one way every part of
// the program saves a schedule: the plan file it was made from (`plan`, empty when there is
// none) is refused however it is named, and the file is written safely (SafeFile), so a failure
// leaves what was there before. A schedule can be made again, so an existing one the user may
// write, in a folder that takes no new file, is written in place; the note returned says so.
// Throws PlanError naming the path.
Notes WriteScheduleFile(const std::filesystem::path& path, const std::filesystem::path& plan,
                        LineStore& store, const ScheduleRequest& request);

} // namespace darvona
