#pragma once

#include "calendar/GregorianCalendar.h"
#include "plan/StudySchedule.h"
#include "text/NewFunction.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace darvona::test {

// A schedule written as an entry's texts. The mask is read loosely, the digit k anywhere ticking
// weekday k, so that a test can also give the walks a mask without any study day.
inline StudySchedule when(std::string_view date, std::string_view days = "1234567",
                          std::string_view time = "08:00", std::string_view during = "00:30") {
    const auto start = ParseDateText(date);
    if (!start)
        throw std::invalid_argument("not a date: " + std::string(date));
    StudySchedule schedule;
    schedule.startDay = DateToDayNumber(*start);
    schedule.startMinutes = Time2Minutes(time);
    schedule.durationMinutes = Time2Minutes(during);
    schedule.weekdays = 0;
    for (const char c : days)
        if (c >= '1' && c <= '7')
            schedule.weekdays = static_cast<std::uint8_t>(schedule.weekdays | 1u << (c - '1'));
    return schedule;
}

} // namespace darvona::test
