#pragma once

#include "calendar/HebrewDateText.h"

#include <cstdint>
#include <string>

namespace darvona {

// The texts a schedule writes for a day: the Gregorian date "D/M/YYYY", the weekday letter
// (א for Sunday to ז for the Sabbath), the Hebrew date and the festival name. Lines come in day
// order, so the texts are made when the day changes and kept for the lines after it.
class DayTexts {
  public:
    // outsideIsrael: the second festival days are festivals. withFestival: make the festival
    // name too (it costs a Hebrew calendar conversion a day).
    DayTexts(bool outsideIsrael, bool withFestival);

    // Moves to the day; the texts below are then the day's.
    void moveTo(std::int32_t day);

    std::int32_t day() const { return m_day; }
    const std::string& gregorianDate() const { return m_gregorian; }
    const std::string& weekdayLetter() const;
    const std::string& hebrewDate() const { return m_hebrew; }
    const std::string& festivalName() const { return m_festival; }
    // "YYYYMMDD", as a calendar file writes a date.
    const std::string& compactDate() const { return m_compact; }

  private:
    bool m_outsideIsrael;
    bool m_withFestival;
    std::int32_t m_day = -1;
    int m_weekday = 0;
    std::string m_gregorian;
    std::string m_hebrew;
    std::string m_festival;
    std::string m_compact;
    HebrewDateText m_hebrewDates;
};

} // namespace darvona
