#pragma once

#include "calendar/MyDate.h"

#include <cstdint>
#include <string>

namespace darvona {

// Writes the Hebrew dates of many days: the day as a numeral with punctuation, a blank, the
// month's name, a blank, the year as a numeral with punctuation. The month of the last day is
// remembered, so a run of days costs one Hebrew calendar conversion per month instead of one per
// day.
class HebrewDateText {
  public:
    // date is the Gregorian date of dayNumber.
    void appendTo(std::string& text, std::int32_t dayNumber, const MyDate& date);

  private:
    // The Hebrew month the last date fell in: its first day and length, and its " month year"
    // text.
    std::int32_t m_monthFirstDay = 0;
    int m_monthLength = 0;
    std::string m_monthAndYear;
};

} // namespace darvona
