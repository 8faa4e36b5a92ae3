#include "calendar/TorahReadings.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"

#include <gtest/gtest.h>

#include <vector>

namespace darvona {
namespace {

constexpr int kBereshit = 1;
constexpr int kVayakhel = 22;
constexpr int kPekudei = 23;
constexpr int kShemini = 26;
constexpr int kMetzora = 28;
constexpr int kAchareiMot = 29;
constexpr int kEmor = 31;
constexpr int kBehar = 32;
constexpr int kBechukotai = 33;
constexpr int kNaso = 35;
constexpr int kKorach = 38;
constexpr int kChukat = 39;
constexpr int kBalak = 40;
constexpr int kPinchas = 41;
constexpr int kMatot = 42;
constexpr int kMasei = 43;
constexpr int kDevarim = 44;
constexpr int kVaetchanan = 45;
constexpr int kNitzavim = 51;
constexpr int kVayelech = 52;
constexpr int kHaazinu = 53;
constexpr int kNoah = 2;

constexpr SabbathReading kNone{};

SabbathReading alone(int portion) {
    return {portion, 0};
}

SabbathReading with(int portion, int joined) {
    return {portion, joined};
}

// Sabbaths whose readings are public knowledge, and the weeks where the two settings differ.
TEST(TorahReadings, PublicDates) {
    struct Case {
        int day, month, year;
        SabbathReading israel, outside;
    };
    const Case cases[] = {
        // 5778: Pesach began on a Sabbath; the eighth day is a festival outside the Land of
        // Israel only, which reads בהר and בחקתי apart until the two agree again.
        {7, 4, 2018, alone(kShemini), kNone},
        {5, 5, 2018, alone(kBehar), alone(kEmor)},
        {12, 5, 2018, alone(kBechukotai), with(kBehar, kBechukotai)},
        // 5780: the second day of Shavuot a Sabbath; outside, חקת and בלק are read together.
        {30, 5, 2020, alone(kNaso), kNone},
        {27, 6, 2020, alone(kChukat), alone(kKorach)},
        {4, 7, 2020, alone(kBalak), with(kChukat, kBalak)},
        {13, 3, 2021, with(kVayakhel, kPekudei), with(kVayakhel, kPekudei)},
        // 5782, a leap year with Pesach on a Sabbath: the Land of Israel reads מטות and מסעי
        // apart.
        {23, 4, 2022, alone(kAchareiMot), kNone},
        {23, 7, 2022, alone(kMatot), alone(kPinchas)},
        {30, 7, 2022, alone(kMasei), with(kMatot, kMasei)},
        // 5783 ended on a Friday: נצבים and וילך together, then the new year on the Sabbath.
        {9, 9, 2023, with(kNitzavim, kVayelech), with(kNitzavim, kVayelech)},
        {16, 9, 2023, kNone, kNone},
        {23, 9, 2023, alone(kHaazinu), alone(kHaazinu)},
        {7, 10, 2023, kNone, kNone}, // Shemini Atzeret: Simchat Torah in the Land of Israel
        {14, 10, 2023, alone(kBereshit), alone(kBereshit)},
        {21, 10, 2023, alone(kNoah), alone(kNoah)},
        {20, 4, 2024, alone(kMetzora), alone(kMetzora)}, // a leap year: מצורע before Pesach
        {10, 8, 2024, alone(kDevarim), alone(kDevarim)},
        // 5785: 9 Av on a Sabbath, the fast put off to Sunday; דברים is read on the day itself.
        {26, 7, 2025, with(kMatot, kMasei), with(kMatot, kMasei)},
        {2, 8, 2025, alone(kDevarim), alone(kDevarim)},
        {9, 8, 2025, alone(kVaetchanan), alone(kVaetchanan)},
        // 5786 begins on a Monday: two Sabbaths before Sukkot, so וילך is read alone.
        {20, 9, 2025, alone(kNitzavim), alone(kNitzavim)},
        {27, 9, 2025, alone(kVayelech), alone(kVayelech)},
        {4, 10, 2025, alone(kHaazinu), alone(kHaazinu)},
    };
    for (const Case& c : cases) {
        const std::int32_t sabbath = DateToDayNumber(c.day, c.month, c.year);
        ASSERT_EQ(WeekdayOf(sabbath), kSabbath) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(WeekReading(sabbath, false), c.israel)
            << c.day << "/" << c.month << "/" << c.year << " in the Land of Israel";
        EXPECT_EQ(WeekReading(sabbath, true), c.outside)
            << c.day << "/" << c.month << "/" << c.year << " outside it";
    }
}

// Every day of a week has its Sabbath's reading.
TEST(TorahReadings, AWeekHasTheReadingOfItsSabbath) {
    const std::int32_t sunday = DateToDayNumber(28, 6, 2020);
    for (std::int32_t day = sunday; day < sunday + 7; ++day)
        EXPECT_EQ(WeekReading(day, true), with(kChukat, kBalak))
            << MyDateToText(DayNumberToDate(day));
    EXPECT_EQ(WeekReading(sunday - 1, true), alone(kKorach));
}

// From בראשית after one Simchat Torah to האזינו before the next Sukkot, every portion but
// וזאת הברכה is read once and in order, in both settings; the two settings agree again by the
// Sabbath before 9 Av.
TEST(TorahReadings, EveryCycleReadsEachPortionOnceInOrder) {
    for (int HY = 5600; HY <= 6400; ++HY) {
        for (bool outside : {false, true}) {
            SCOPED_TRACE(testing::Message() << HY << (outside ? " outside" : " in Israel"));
            const std::int32_t after = SimchatTorahDay(HY, outside) + 1;
            const std::int32_t to = SimchatTorahDay(HY + 1, outside);
            std::vector<int> read;
            for (std::int32_t sabbath = after + (kSabbath - WeekdayOf(after)); sabbath < to;
                 sabbath += 7) {
                const SabbathReading reading = WeekReading(sabbath, outside);
                for (int portion : {reading.portion, reading.joined})
                    if (portion != 0)
                        read.push_back(portion);
            }
            ASSERT_EQ(read.size(), std::size_t{kHaazinu});
            for (int portion = 1; portion <= kHaazinu; ++portion)
                ASSERT_EQ(read[portion - 1], portion);
        }
        const std::int32_t tishaBeAv = DateToDayNumber(DateHToL(9, Meuberet(HY) ? 12 : 11, HY));
        const std::int32_t chazon = tishaBeAv - (WeekdayOf(tishaBeAv) % 7);
        EXPECT_EQ(WeekReading(chazon, false), alone(kDevarim)) << HY;
        EXPECT_EQ(WeekReading(chazon, true), alone(kDevarim)) << HY;
    }
}

TEST(TorahReadings, SimchatTorah) {
    EXPECT_EQ(SimchatTorahDay(5784, false), DateToDayNumber(7, 10, 2023));
    EXPECT_EQ(SimchatTorahDay(5784, true), DateToDayNumber(8, 10, 2023));
    // Outside the Land of Israel it can fall on a Sunday.
    EXPECT_EQ(WeekdayOf(SimchatTorahDay(5781, true)), 1);
    // A cycle ends on its Simchat Torah; the day after, the next one begins.
    const std::int32_t israel = DateToDayNumber(7, 10, 2023);
    EXPECT_EQ(ReadingCycleEnd(DateToDayNumber(16, 9, 2023), false), israel); // new year 5784
    EXPECT_EQ(ReadingCycleEnd(israel, false), israel);
    EXPECT_EQ(ReadingCycleEnd(israel + 1, false), DateToDayNumber(24, 10, 2024));
    EXPECT_EQ(ReadingCycleEnd(israel + 1, true), israel + 1);
    EXPECT_EQ(ReadingCycleEnd(DateToDayNumber(1, 3, 2024), true), DateToDayNumber(25, 10, 2024));
}

} // namespace
} // namespace darvona
