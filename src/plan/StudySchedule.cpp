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

namespace {

std::string MaskText(std::uint8_t bits) {
    std::string mask;
    for (int day = 1; day <= 7; ++day)
        mask += (bits >> (day - 1) & 1u) != 0 ? static_cast<char>('0' + day) : '0';
    return mask;
}

} // namespace

std::string StudySchedule::weekdaysText() const {
    return MaskText(weekdays);
}

std::string StudySchedule::noStudyText() const {
    if (!noStudy.any())
        return {};
    const auto flag = [](bool on) { return on ? '1' : '0'; };
    return {flag(noStudy.yomTov), flag(noStudy.cholHamoed), flag(noStudy.tishaBeAv)};
}

std::string StudySchedule::reviewDaysText() const {
    return reviewDays == 0 ? std::string{} : MaskText(reviewDays);
}

} // namespace darvona
