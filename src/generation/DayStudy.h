#pragma once

#include "plan/StudyList.h"
#include "schedule/ScheduleLine.h"

#include <cstdint>
#include <string>
#include <vector>

// What a learner sees of one day: the study of the day in schedule order, and the entries that
// fell behind before it. The command line's `today` and the window's Today view both show this.
namespace darvona {

struct DayLine {
    int row = 0; // from 0
    std::uint64_t identity = 0;
    int startMinutes = 0; // [0, 1439]; a heading of the day has 0
    int durationMinutes = 0;
    LineKind kind = LineKind::Study;
    // The line's text as a calendar file's event says it when lines are not grouped.
    std::string text;
    // On or before the entry's learned-through date.
    bool learned = false;
};

// An entry marked learned through a date before the day, with study days after that date and
// before the day.
struct BehindEntry {
    int row = 0;
    std::uint64_t identity = 0;
    int studyDays = 0;
    // The entry's amount per day for each of them: the units of a day that ends a book early
    // count in full.
    int units = 0;
    std::int32_t since = 0; // the first study day not learned
};

struct DayStudy {
    std::int32_t day = 0;
    std::vector<DayLine> lines;
    std::vector<BehindEntry> behind; // by row
};

// The entries marked learned through a date before day `day` that have study days after that
// date and before the day, by row.
std::vector<BehindEntry> BehindBefore(const StudyList& list, std::int32_t day);

// The study of day `day`, generated only as far as that day. withLabels: the texts begin with
// the book labels, as the plan's schedule shows them. An entry with nothing marked is never
// behind.
DayStudy StudyOfDay(const StudyList& list, std::int32_t day, bool withLabels);

} // namespace darvona
