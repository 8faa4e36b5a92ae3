#include "planner/AmountPerDay.h"

#include "calendar/GregorianCalendar.h"
#include "planner/StudyUnits.h"

#include <algorithm>
#include <cstdint>

namespace darvona {

namespace {

// Whether the units left over after studyDays days at `amount` a day would take the study too
// far past the end date. The overrun in days is E = leftOver / amount; the tests
// E / studyDays >= percent / 100 and E > days are made in whole numbers so that the equality
// the percentage test admits is exact.
bool overrunTooLong(std::int64_t units, std::int64_t studyDays, std::int64_t amount,
                    const Tolerance& tolerance) {
    const std::int64_t leftOver = units - studyDays * amount;
    if (tolerance.kind == ToleranceKind::Percent)
        return leftOver * 100 >= std::int64_t{tolerance.percent} * amount * studyDays;
    return leftOver > std::int64_t{tolerance.days} * amount;
}

} // namespace

int EndDateMessageNumber(EndDateOutcome outcome) {
    switch (outcome) {
    case EndDateOutcome::InvalidStartDate:
        return 1;
    case EndDateOutcome::InvalidEndDate:
        return 2;
    case EndDateOutcome::EndBeforeStart:
        return 3;
    case EndDateOutcome::TooLarge:
        return 5;
    case EndDateOutcome::Amount:
    case EndDateOutcome::Declined:
    case EndDateOutcome::NothingToCount:
        break;
    }
    return 0;
}

int CountStudyDays(std::int32_t firstDay, std::int32_t lastDay, const StudySchedule& schedule,
                   bool outsideIsrael) {
    if (schedule.weekdays == 0)
        return std::max(0, lastDay - firstDay + 1);
    int days = 0;
    for (std::int32_t day = firstDay; day <= lastDay; ++day)
        if (schedule.studiesOn(WeekdayOf(day)) && !schedule.noStudy.excludes(day, outsideIsrael))
            ++days;
    return days;
}

EndDateResult AmountForUnits(int units, int studyDays, const Tolerance& tolerance,
                             const ConfirmFewerUnits& confirm) {
    studyDays = std::max(studyDays, 1);
    int amount = 1;
    if (units < studyDays) {
        if (!confirm())
            return {EndDateOutcome::Declined, 0};
    } else {
        amount = units / studyDays;
    }
    if (overrunTooLong(units, studyDays, amount, tolerance))
        ++amount;
    if (amount > kLargestAmount)
        return {EndDateOutcome::TooLarge, 0};
    return {EndDateOutcome::Amount, amount};
}

EndDateResult PlanAmountPerDay(const EndDateRequest& request, const ConfirmFewerUnits& confirm) {
    const StudySchedule& schedule = request.entry.schedule;
    if (schedule.startDay > request.endDay)
        return {EndDateOutcome::EndBeforeStart, 0};
    const std::optional<int> units = CountStudyUnits(request.entry.values);
    if (!units)
        return {EndDateOutcome::NothingToCount, 0};
    return AmountForUnits(
        *units, CountStudyDays(schedule.startDay, request.endDay, schedule, request.outsideIsrael),
        request.tolerance, confirm);
}

} // namespace darvona
