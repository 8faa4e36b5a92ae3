#pragma once

#include "calendar/FestivalDays.h"

#include <cstdint>

namespace darvona {

// When an entry is studied, as every book shares it: the first day, the daily start time and
// duration, the weekdays of study, the festival days kept free of study, and the weekdays of
// review.
struct StudySchedule {
    std::int32_t startDay = 0;         // a day number
    int startMinutes = 0;              // [0, 1439]
    int durationMinutes = 0;           // [0, 1439]
    std::uint8_t weekdays = kEveryDay; // bit k - 1 for weekday k (1 = Sunday ... 7 = Sabbath)
    NoStudyDays noStudy;
    std::uint8_t reviewDays = 0; // as weekdays; never one of them

    static constexpr std::uint8_t kEveryDay = 0x7f;

    bool studiesOn(int weekday) const { return (weekdays >> (weekday - 1) & 1u) != 0; }
    bool reviewsOn(int weekday) const { return (reviewDays >> (weekday - 1) & 1u) != 0; }
    int studyDaysPerWeek() const;

    friend bool operator==(const StudySchedule&, const StudySchedule&) = default;
};

} // namespace darvona
