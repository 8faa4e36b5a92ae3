#pragma once

#include <cstdint>
#include <string>

namespace darvona {

// What a day means to a learner who keeps some days free of study: a festival day on which work
// is forbidden (with the second days kept outside the Land of Israel), an intermediate day of
// Sukkot or Pesach, the fast of 9 Av (kept on the 10th when the 9th is a Sabbath), or none of
// these. Eves, the other fasts and the other special days are ordinary here.
enum class FestivalDay : std::uint8_t { ordinary, yomTov, cholHamoed, tishaBeAv };

FestivalDay festivalDayOf(std::int32_t dayNumber, bool outsideIsrael);

// The name the holiday table gives the day, without its kind ("יום כיפור", "ראש חודש"); empty
// on an ordinary day.
std::string festivalNameOf(std::int32_t dayNumber, bool outsideIsrael);

// The kinds of day an entry keeps free of study.
struct NoStudyDays {
    bool yomTov = false;
    bool cholHamoed = false;
    bool tishaBeAv = false;

    bool any() const { return yomTov || cholHamoed || tishaBeAv; }
    bool excludes(std::int32_t dayNumber, bool outsideIsrael) const;

    friend bool operator==(const NoStudyDays&, const NoStudyDays&) = default;
};

} // namespace darvona
