#pragma once

#include "plan/TypedEntry.h"
#include "schedule/LineStore.h"

#include <cstdint>
#include <optional>

namespace darvona {

// The day number of the entry's last study day, worked out from the entry alone: the day its
// walk gives the last portion, with the festival days it keeps free (outsideIsrael chooses which
// are festivals). Review days after it do not count, nor study days after
// the day the entry stops after. The entry's own start day is taken (see ResolvedStarts.h). No
// value for an entry that studies nothing.
std::optional<std::int32_t> LastStudyDay(const TypedEntry& entry, bool outsideIsrael);

// The lines of the entry walked alone up to `lastDay`, without its review lines, whose days come
// after the study they recall.
LineStore StudyWalk(const TypedEntry& entry, bool outsideIsrael, std::int32_t lastDay);

} // namespace darvona
