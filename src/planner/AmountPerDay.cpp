#include "planner/AmountPerDay.h"

#include "calendar/GregorianCalendar.h"
#include "generation/LastStudyDay.h"
#include "plan/DailyAmount.h"
#include "planner/StudyUnits.h"

#include <algorithm>
#include <cstdint>

namespace darvona {

namespace {

// Whether the units left over after studyDays days at `amount` a day would take the study too
// far past the end date. A leftover unit, however few, takes a study day of its own, so the
// overrun E is counted in whole study days: leftOver / amount rounded up. The tests are
// E / studyDays >= percent / 100 (equality admitted) and E > days.
bool overrunTooLong(std::int64_t units, std::int64_t studyDays, std::int64_t amount,
                    const Tolerance& tolerance) {
    const std::int64_t leftOver = units - studyDays * amount;
    const std::int64_t overrunDays = (leftOver + amount - 1) / amount;
    if (tolerance.kind == ToleranceKind::Percent)
        return overrunDays * 100 >= std::int64_t{tolerance.percent} * studyDays;
    return overrunDays > tolerance.days;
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
            return {EndDateOutcome::Declined, 0, {}};
    } else {
        amount = units / studyDays;
    }
    if (overrunTooLong(units, studyDays, amount, tolerance))
        ++amount;
    if (amount > kLargestAmount)
        return {EndDateOutcome::TooLarge, 0, {}};
    return {EndDateOutcome::Amount, amount, {}};
}

EndDateResult PlanAmountPerDay(const EndDateRequest& request, const ConfirmFewerUnits& confirm) {
    const StudySchedule& schedule = request.entry.schedule;
    if (schedule.startDay > request.endDay)
        return {EndDateOutcome::EndBeforeStart, 0, {}};
    const std::optional<int> units = CountStudyUnits(request.entry.values);
    if (!units)
        return {EndDateOutcome::NothingToCount, 0, {}};
    EndDateResult result = AmountForUnits(
        *units, CountStudyDays(schedule.startDay, request.endDay, schedule, request.outsideIsrael),
        request.tolerance, confirm);
    if (result.outcome == EndDateOutcome::Amount) {
        TypedEntry planned = request.entry;
        SetDailyAmount(planned.values, result.amount);
        result.lastDay = LastStudyDay(planned, request.outsideIsrael);
    }
    return result;
}

} // namespace darvona
