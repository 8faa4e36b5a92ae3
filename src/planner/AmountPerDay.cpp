#include "planner/AmountPerDay.h"

#include "calendar/GregorianCalendar.h"
#include "planner/StudyUnits.h"

#include <algorithm>
#include <cstdint>

namespace darvona {

namespace {

// The amount boxes hold two digits.
constexpr int kLargestAmount = 99;

bool noDayTicked(std::string_view weekDays) {
    return std::all_of(weekDays.begin(), weekDays.end(), [](char c) { return c == '0'; });
}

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
        break;
    }
    return 0;
}

int CountStudyDays(const MyDate& start, const MyDate& end, std::string_view weekDays) {
    const std::int32_t first = DateToDayNumber(start);
    const std::int32_t last = DateToDayNumber(end);
    if (noDayTicked(weekDays))
        return std::max(0, last - first + 1);
    int days = 0;
    for (std::int32_t day = first; day <= last; ++day)
        if (weekDays.find(static_cast<char>('0' + WeekdayOf(day))) != std::string_view::npos)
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
    const auto start = ParseDateText(request.startDate);
    if (!start)
        return {EndDateOutcome::InvalidStartDate, 0};
    const auto end = ParseDateText(request.endDate);
    if (!end)
        return {EndDateOutcome::InvalidEndDate, 0};
    if (DateToDayNumber(*start) > DateToDayNumber(*end))
        return {EndDateOutcome::EndBeforeStart, 0};
    const int units = CountStudyUnits(request.panel);
    return AmountForUnits(units, CountStudyDays(*start, *end, request.weekDays), request.tolerance,
                          confirm);
}

} // namespace darvona
