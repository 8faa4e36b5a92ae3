#include "tables/CycleCalendar.h"

#include "calendar/GregorianCalendar.h"

namespace darvona {
namespace {

int studyDaysPerWeek(const WorldCycle& cycle) {
    int perWeek = 0;
    for (int weekday = 1; weekday <= kDaysInWeek; ++weekday)
        perWeek += cycle.studiesOn(weekday) ? 1 : 0;
    return perWeek;
}

// Days in [first, first + count) that the cycle studies on.
int studyDaysAmong(const WorldCycle& cycle, std::int32_t first, int count) {
    int days = count / kDaysInWeek * studyDaysPerWeek(cycle);
    for (int d = count - count % kDaysInWeek; d < count; ++d)
        days += cycle.studiesOn(WeekdayOf(first + d)) ? 1 : 0;
    return days;
}

// Floor division: a day before the listed start lies in a cycle before it.
int cyclesBetween(std::int32_t listedStart, std::int32_t day, int length) {
    const std::int64_t offset = std::int64_t{day} - listedStart;
    return static_cast<int>(offset >= 0 ? offset / length : -((-offset + length - 1) / length));
}

} // namespace

int CycleDay::cycleNumber(const WorldCycle& cycle) const {
    return cycle.startNumber == 0 ? 0 : cycle.startNumber + cyclesFromListed;
}

CycleDay CycleDayOf(const WorldCycle& cycle, std::int32_t dayNumber) {
    const std::int32_t listedStart = DateToDayNumber(cycle.start);
    CycleDay day;
    day.cyclesFromListed = cyclesBetween(listedStart, dayNumber, cycle.length);
    day.cycleStart = listedStart + day.cyclesFromListed * cycle.length;
    if (!cycle.studiesOn(WeekdayOf(dayNumber)))
        return day;
    const int before =
        studyDaysAmong(cycle, day.cycleStart, static_cast<int>(dayNumber - day.cycleStart));
    if (before < StudyDaysInCycle(cycle))
        day.studyDay = before;
    return day;
}

// Every cycle starts on one of its study days, so the seven days from it hold each weekday's
// study day in order.
std::int32_t StudyDayDate(const WorldCycle& cycle, std::int32_t cycleStart, int studyDay) {
    const int perWeek = studyDaysPerWeek(cycle);
    std::int32_t day = cycleStart + studyDay / perWeek * kDaysInWeek;
    for (int left = studyDay % perWeek; left > 0 || !cycle.studiesOn(WeekdayOf(day)); ++day)
        if (cycle.studiesOn(WeekdayOf(day)))
            --left;
    return day;
}

std::int32_t FirstStudyDayFrom(const WorldCycle& cycle, std::int32_t dayNumber) {
    std::int32_t day = dayNumber;
    while (!CycleDayOf(cycle, day).studyDay)
        ++day;
    return day;
}

std::optional<CyclePlace> StudiedOn(const WorldCycle& cycle, std::int32_t dayNumber) {
    const std::optional<int> studyDay = CycleDayOf(cycle, dayNumber).studyDay;
    if (!studyDay)
        return std::nullopt;
    return PlaceOfUnit(cycle, *studyDay * cycle.amount);
}

} // namespace darvona
