/*
 * Appends a Hebrew date while caching the current Hebrew month's first day number, its length and
 * its " month year" suffix, so that only a day outside that month runs the conversion again.
 */
#include "plan/HebrewDateText.h"

#include "calendar/HebrewCalendar.h"
#include "calendar/HebrewNumerals.h"

#include <array>

namespace darvona {

namespace {

// Made once: they are asked for on every line.
const std::string& hebrewDayNumeral(int day) {
    static const auto numerals = [] {
        std::array<std::string, 31> made;
        for (int d = 1; d <= 30; ++d)
            made[static_cast<std::size_t>(d)] = Gimatriya(d, true);
        return made;
    }();
    // Slot 0 stays empty, and at() throws for a day outside 0-30.
    return numerals.at(static_cast<std::size_t>(day));
}

} // namespace

void HebrewDateText::appendTo(std::string& text, std::int32_t dayNumber, const MyDate& date) {
    if (dayNumber < m_monthFirstDay || dayNumber >= m_monthFirstDay + m_monthLength) {
        const MyDate hebrew = DateLToH(date.Day, date.Month, date.Year);
        // If day number 1000 is the 5th of its month, the month begins on day 996.
        m_monthFirstDay = dayNumber - hebrew.Day + 1;
        m_monthLength = MyH(hebrew.Year, hebrew.Month);
        m_monthAndYear.assign(1, ' ');
        m_monthAndYear += ChodeshH(hebrew.Year, hebrew.Month);
        m_monthAndYear += ' ';
        m_monthAndYear += Gimatriya(hebrew.Year, true);
    }
    text += hebrewDayNumeral(dayNumber - m_monthFirstDay + 1);
    text += m_monthAndYear;
}

} // namespace darvona
