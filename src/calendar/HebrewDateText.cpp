/*
 * Writes each day's Hebrew date from a remembered month. Only when a day number falls outside that
 * month does it convert the Gregorian date, take the month's first day (day number minus Hebrew
 * day plus one) and its length, and rebuild the month-and-year suffix. The starting length of 0
 * makes the first call always convert.
 */
#include "calendar/HebrewDateText.h"

#include "calendar/HebrewCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "calendar/Numerals.h"

namespace darvona {

void HebrewDateText::appendTo(std::string& text, std::int32_t dayNumber, const MyDate& date) {
    if (dayNumber < m_monthFirstDay || dayNumber >= m_monthFirstDay + m_monthLength) {
        const MyDate hebrew = DateLToH(date.Day, date.Month, date.Year);
        m_monthFirstDay = dayNumber - hebrew.Day + 1;
        m_monthLength = MyH(hebrew.Year, hebrew.Month);
        m_monthAndYear.assign(1, ' ');
        m_monthAndYear += ChodeshH(hebrew.Year, hebrew.Month);
        m_monthAndYear += ' ';
        m_monthAndYear += Gimatriya(hebrew.Year, true);
    }
    appendNumeral(text, dayNumber - m_monthFirstDay + 1);
    text += m_monthAndYear;
}

} // namespace darvona
