/*
 * Builds the days that a printed schedule holds and puts lines on them. MakePrintDays widens the
 * range to whole Gregorian months for the month layout. It then fills each day's Gregorian date,
 * weekday, Hebrew date texts and festival, and marks which days lie in the range. AddPrintLine
 * later adds a line only to a day of that range. ResolveRange decides the range itself from the
 * ends asked for and the days of the lines.
 */
#include "print/PrintDays.h"

#include "calendar/FestivalDays.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/HebrewNumerals.h"

#include <algorithm>

namespace darvona::print {
namespace {

// Day numbers count consecutive days, so stepping back Day − 1 days reaches the 1st. For example,
// the 17th gives dayNumber − 16.
std::int32_t MonthStart(std::int32_t dayNumber) {
    const MyDate date = DayNumberToDate(dayNumber);
    return dayNumber - date.Day + 1;
}

// Steps back to the 1st and then forward the month's length less one. For example, the 17th of a
// 31-day month gives dayNumber + 14.
std::int32_t MonthEnd(std::int32_t dayNumber) {
    const MyDate date = DayNumberToDate(dayNumber);
    return dayNumber - date.Day + MyL(date.Month, date.Year);
}

// The Hebrew month of the days being filled in: one calendar conversion per month.
class HebrewMonthTexts {
  public:
    // Converts to a Hebrew date only when the day falls outside the cached month, which spans
    // m_firstDay up to but not including m_firstDay + m_length. The cache starts with length 0, so
    // the first day always converts. Because MakePrintDays fills days in increasing order, each
    // Hebrew month is converted only once.
    void fill(PrintDay& day) {
        if (day.dayNumber < m_firstDay || day.dayNumber >= m_firstDay + m_length) {
            const MyDate hebrew = DateLToH(day.date.Day, day.date.Month, day.date.Year);
            // Steps back from the day by its Hebrew day of month, less one, to reach the first day
            // of the Hebrew month. MyH gives that month's length in days.
            m_firstDay = day.dayNumber - hebrew.Day + 1;
            m_length = MyH(hebrew.Year, hebrew.Month);
            m_monthName = ChodeshH(hebrew.Year, hebrew.Month);
            m_yearName = Gimatriya(hebrew.Year, true);
        }
        // The Hebrew day is counted from the cached first day. For example, two days after the 1st
        // gives 3, written in Hebrew numerals.
        day.hebrewDay = Gimatriya(day.dayNumber - m_firstDay + 1, true);
        day.hebrewMonth = m_monthName;
        day.hebrewYear = m_yearName;
    }

  private:
    std::int32_t m_firstDay = 0;
    int m_length = 0;
    std::string m_monthName;
    std::string m_yearName;
};

} // namespace

std::optional<DayRange> ResolveRange(std::optional<std::int32_t> from,
                                     std::optional<std::int32_t> to,
                                     std::optional<DayRange> lineDays) {
    // Without lines, a missing end takes the other end's value. For example, only from = 100 gives
    // 100–100.
    if (!lineDays) {
        if (!from && !to)
            return std::nullopt;
        return DayRange{from.value_or(*to), to.value_or(*from)};
    }
    // With lines, an open start is the lines' first day, or the given end if that is earlier. For
    // example, with lines on 50–80 and to = 40, first = min(50, 40) = 40.
    const std::int32_t first =
        from.value_or(std::min(lineDays->first, to.value_or(lineDays->first)));
    // An open end is the lines' last day, but never before first. For example, with lines on 50–80
    // and from = 90, the range is 90–90.
    const std::int32_t last = to.value_or(std::max(lineDays->last, first));
    return DayRange{first, last};
}

DayRange PrintedSpan(PrintLayout layout, const DayRange& range) {
    if (layout == PrintLayout::Agenda)
        return range;
    return {MonthStart(range.first), MonthEnd(range.last)};
}

PrintSchedule MakePrintDays(std::string planName, std::optional<DayRange> range, PrintLayout layout,
                            bool outsideIsrael) {
    PrintSchedule schedule;
    schedule.planName = std::move(planName);
    schedule.range = range;
    if (!range)
        return schedule;
    const DayRange span = PrintedSpan(layout, *range);
    // The span includes both ends. For example, days 100 through 130 make 31 entries.
    schedule.days.resize(static_cast<std::size_t>(span.last - span.first + 1));
    HebrewMonthTexts hebrew;
    std::int32_t dayNumber = span.first;
    for (PrintDay& day : schedule.days) {
        day.dayNumber = dayNumber;
        day.date = DayNumberToDate(dayNumber);
        day.weekday = WeekdayOf(dayNumber);
        hebrew.fill(day);
        day.festival = festivalNameOf(dayNumber, outsideIsrael);
        // The month layout's extra days before and after the range are kept, so the grid is
        // complete, but they are marked as out of range and take no lines.
        day.inRange = range->contains(dayNumber);
        ++dayNumber;
    }
    return schedule;
}

void AddPrintLine(PrintSchedule& schedule, std::int32_t dayNumber, PrintLine line) {
    // The range test comes first, so a day held only to fill the month grid never receives a line.
    if (!schedule.range || !schedule.range->contains(dayNumber))
        return;
    if (PrintDay* day = schedule.day(dayNumber))
        day->lines.push_back(std::move(line));
}

} // namespace darvona::print
