#include "format/DayTexts.h"

#include "calendar/FestivalDays.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"

#include <array>
#include <limits>

namespace darvona {

namespace {

// The digits of a day, month or year, which are never negative: as many as an int holds.
constexpr int kMostDigits = std::numeric_limits<int>::digits10 + 1;

// Writes value with at least `width` digits, zeros in front, at `at`; returns the end.
char* writeNumber(char* at, int value, int width) {
    std::array<char, kMostDigits> digits{};
    int count = 0;
    do {
        digits[static_cast<std::size_t>(count++)] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (; width > count; --width)
        *at++ = '0';
    while (count > 0)
        *at++ = digits[static_cast<std::size_t>(--count)];
    return at;
}

// The weekday letters א to ז, made once.
const std::string& letterOf(int weekday) {
    static const auto letters = [] {
        std::array<std::string, 8> made;
        for (int day = 1; day <= 7; ++day)
            made[static_cast<std::size_t>(day)] = Gimatriya(day, false);
        return made;
    }();
    return letters.at(static_cast<std::size_t>(weekday));
}

} // namespace

DayTexts::DayTexts(bool outsideIsrael, bool withFestival)
    : m_outsideIsrael(outsideIsrael), m_withFestival(withFestival) {}

void DayTexts::moveTo(std::int32_t day) {
    if (day == m_day)
        return;
    m_day = day;
    m_weekday = WeekdayOf(day);
    const MyDate date = DayNumberToDate(day);
    // "DD/MM/YYYY" and "YYYYMMDD" at the longest.
    std::array<char, 3 * kMostDigits> text{};
    char* end = writeNumber(text.data(), date.Day, 1);
    *end++ = '/';
    end = writeNumber(end, date.Month, 1);
    *end++ = '/';
    end = writeNumber(end, date.Year, 1);
    m_gregorian.assign(text.data(), end);
    end = writeNumber(text.data(), date.Year, 4);
    end = writeNumber(end, date.Month, 2);
    end = writeNumber(end, date.Day, 2);
    m_compact.assign(text.data(), end);
    m_hebrew.clear();
    m_hebrewDates.appendTo(m_hebrew, day, date);
    if (m_withFestival)
        m_festival = festivalNameOf(day, m_outsideIsrael);
}

const std::string& DayTexts::weekdayLetter() const {
    return letterOf(m_weekday);
}

} // namespace darvona
