#pragma once

#include <cstdint>

// The weekly Torah reading of every Sabbath, computed from the Hebrew calendar, in the Land of
// Israel or outside it. Portions are numbered in reading order as the portion name table lists
// them: 1 בראשית to 53 האזינו, and 54 וזאת הברכה, which is read on Simchat Torah and never on
// a Sabbath.
namespace darvona {

inline constexpr int kVezotHaberakha = 54;

struct SabbathReading {
    int portion = 0; // 0: the Sabbath is a festival day, with no weekly reading
    int joined = 0;  // on a double Sabbath the portion read after it, else 0

    bool none() const { return portion == 0; }
    friend bool operator==(const SabbathReading&, const SabbathReading&) = default;
};

// The reading of the Sabbath that ends the week (Sunday to Sabbath) holding `dayNumber`.
SabbathReading WeekReading(std::int32_t dayNumber, bool outsideIsrael);

// Day number of Simchat Torah in Hebrew year HY: 23 Tishrei outside the Land of Israel, 22 (the
// day of Shemini Atzeret) in it.
std::int32_t SimchatTorahDay(int HY, bool outsideIsrael);

// The Simchat Torah that ends the yearly reading cycle holding `dayNumber`: a cycle runs from
// the day after one Simchat Torah to the next, on which וזאת הברכה is read.
std::int32_t ReadingCycleEnd(std::int32_t dayNumber, bool outsideIsrael);

} // namespace darvona
