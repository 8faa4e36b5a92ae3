#include "format/DayTexts.h"

#include "calendar/FestivalDays.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"

#include <array>
#include <charconv>

namespace darvona {

namespace {

void appendNumber(std::string& out, int value, int width) {
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    for (auto length = end - digits.data(); length < width; ++length)
        out += '0';
    out.append(digits.data(), end);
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
    m_gregorian.clear();
    appendNumber(m_gregorian, date.Day, 1);
    m_gregorian += '/';
    appendNumber(m_gregorian, date.Month, 1);
    m_gregorian += '/';
    appendNumber(m_gregorian, date.Year, 1);
    m_compact.clear();
    appendNumber(m_compact, date.Year, 4);
    appendNumber(m_compact, date.Month, 2);
    appendNumber(m_compact, date.Day, 2);
    m_hebrew.clear();
    m_hebrewDates.appendTo(m_hebrew, day, date);
    if (m_withFestival)
        m_festival = festivalNameOf(day, m_outsideIsrael);
}

const std::string& DayTexts::weekdayLetter() const {
    return letterOf(m_weekday);
}

} // namespace darvona
