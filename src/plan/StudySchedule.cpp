#include "plan/StudySchedule.h"

#include "calendar/GregorianCalendar.h"
#include "text/NewFunction.h"

#include <bit>

namespace darvona {

int StudySchedule::studyDaysPerWeek() const {
    return std::popcount(weekdays);
}

std::string StudySchedule::startDateText() const {
    return FormatDateText(DayNumberToDate(startDay));
}

std::string StudySchedule::startTimeText() const {
    return Minutes2Time(startMinutes);
}

std::string StudySchedule::durationText() const {
    return Minutes2Time(durationMinutes);
}

std::string StudySchedule::weekdaysText() const {
    std::string mask;
    for (int day = 1; day <= 7; ++day)
        mask += studiesOn(day) ? static_cast<char>('0' + day) : '0';
    return mask;
}

} // namespace darvona
