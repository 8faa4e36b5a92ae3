#include "calendar/TorahReadings.h"

#include "calendar/FestivalDays.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewCalendar.h"

#include <stdexcept>
#include <vector>

namespace darvona {
namespace {

constexpr int kTishrei = 1;
// Months of a common year; a leap year numbers them one higher.
constexpr int kNisan = 7;
constexpr int kAv = 11;

constexpr int kShminiAtzeret = 22;
constexpr int kSimchatTorahOutside = 23;
constexpr int kErevPesach = 14;
constexpr int kTishaBeAv = 9;

// The portions that may be read together, by the first of each pair.
constexpr int kVayakhel = 22;
constexpr int kTazria = 27;
constexpr int kAchareiMot = 29;
constexpr int kBehar = 32;
constexpr int kChukat = 39;
constexpr int kMatot = 42;
constexpr int kNitzavim = 51;
constexpr int kVayelech = 52;
constexpr int kHaazinu = 53;

std::int32_t dayNumberOfH(int day, int commonMonth, int HY) {
    const int month = commonMonth >= kNisan && Meuberet(HY) ? commonMonth + 1 : commonMonth;
    return DateToDayNumber(DateHToL(day, month, HY));
}

bool noWeeklyReading(std::int32_t sabbath, bool outsideIsrael) {
    const FestivalDay kind = festivalDayOf(sabbath, outsideIsrael);
    return kind == FestivalDay::yomTov || kind == FestivalDay::cholHamoed;
}

// The portions of one Hebrew year in order of reading: it opens with the end of the cycle that
// began after the last Simchat Torah (וילך, when it was not read with נצבים, and האזינו) and runs
// from בראשית to נצבים and the וילך of the next year, which is read with נצבים or after the new
// year.
class PortionQueue {
  public:
    explicit PortionQueue(bool vayelechAlone) {
        if (vayelechAlone)
            m_order.push_back(kVayelech);
        m_order.push_back(kHaazinu);
        for (int portion = 1; portion <= kVayelech; ++portion)
            m_order.push_back(portion);
    }

    int next() {
        if (m_next == m_order.size())
            throw std::logic_error("the weekly portions ran out before the year's end");
        return m_order[m_next++];
    }
    // Whether the year read up to נצבים, and וילך too or left it for the next.
    bool finished() const { return m_order.size() - m_next <= 1; }

  private:
    std::vector<int> m_order;
    std::size_t m_next = 0;
};

// What decides, in one Hebrew year, which pairs of portions are read together. Each rule keeps
// a portion before the day it must precede: צו (in a leap year מצורע) before Pesach, במדבר
// before Shavuot, דברים on the Sabbath before 9 Av and ואתחנן after it, נצבים before the new
// year and וילך alone only when two Sabbaths lie between the new year and Sukkot.
struct YearFacts {
    bool leap;
    bool outsideIsrael;
    int pesachWeekday;
    std::int32_t erevPesach;
    std::int32_t tishaBeAv;
    int nextNewYearWeekday;
};

// Whole weeks from the Sabbath to the day: the Sabbaths left before it, after this one.
int weeksUntil(std::int32_t sabbath, std::int32_t day) {
    return (day - sabbath) / kDaysInWeek;
}

bool readsWithNext(int portion, std::int32_t sabbath, const YearFacts& year) {
    switch (portion) {
    case kVayakhel:
        // ויקהל, פקודי, ויקרא and צו need four Sabbaths before Pesach.
        return weeksUntil(sabbath, year.erevPesach) < 3;
    case kTazria:
    case kAchareiMot:
        return !year.leap;
    case kBehar:
        // When Pesach begins on a Sabbath, its eighth day is a Sabbath outside the Land of
        // Israel only, and the Land of Israel reads בהר and בחקתי apart to stay in step.
        return !year.leap && (year.outsideIsrael || year.pesachWeekday != kSabbath);
    case kChukat:
        // Pesach on a Thursday puts the second day of Shavuot on a Sabbath outside the Land of
        // Israel, which catches up here.
        return year.outsideIsrael && year.pesachWeekday == kThursday;
    case kMatot:
        // מטות, מסעי and דברים need three Sabbaths up to 9 Av.
        return weeksUntil(sabbath, year.tishaBeAv) < 2;
    case kNitzavim:
        return year.nextNewYearWeekday == kThursday || year.nextNewYearWeekday == kSabbath;
    default:
        return false;
    }
}

// The readings of the Sabbaths of one Hebrew year, in one setting.
struct YearReadings {
    std::int32_t firstSabbath = 0;
    std::vector<SabbathReading> sabbaths; // one a week from firstSabbath
};

YearReadings readingsOf(int HY, bool outsideIsrael) {
    const std::int32_t newYear = DateToDayNumber(YomL(HY));
    const std::int32_t nextNewYear = DateToDayNumber(YomL(HY + 1));
    const int newYearWeekday = YomRosh(HY);
    const YearFacts facts{Meuberet(HY),
                          outsideIsrael,
                          Pesach(HY),
                          dayNumberOfH(kErevPesach, kNisan, HY),
                          dayNumberOfH(kTishaBeAv, kAv, HY),
                          YomRosh(HY + 1)};
    // After a new year on a Monday or a Tuesday, the Sabbath before Yom Kippur reads וילך
    // alone; otherwise it was read with נצבים the year before.
    PortionQueue queue(newYearWeekday != kThursday && newYearWeekday != kSabbath);
    YearReadings year{newYear + (kSabbath - newYearWeekday), {}};
    for (std::int32_t sabbath = year.firstSabbath; sabbath < nextNewYear; sabbath += kDaysInWeek) {
        SabbathReading& reading = year.sabbaths.emplace_back();
        if (noWeeklyReading(sabbath, outsideIsrael))
            continue;
        reading.portion = queue.next();
        if (readsWithNext(reading.portion, sabbath, facts))
            reading.joined = queue.next();
    }
    if (!queue.finished())
        throw std::logic_error("the weekly portions did not fit the year");
    return year;
}

const YearReadings& yearHolding(std::int32_t sabbath, bool outsideIsrael) {
    // Schedules ask week after week, nearly always inside one year and one setting.
    thread_local YearReadings cached[2];
    YearReadings& year = cached[outsideIsrael ? 1 : 0];
    const bool inside =
        !year.sabbaths.empty() && sabbath >= year.firstSabbath &&
        sabbath < year.firstSabbath + static_cast<std::int32_t>(year.sabbaths.size() * kDaysInWeek);
    if (!inside) {
        const MyDate gregorian = DayNumberToDate(sabbath);
        year = readingsOf(DateLToH(gregorian.Day, gregorian.Month, gregorian.Year).Year,
                          outsideIsrael);
    }
    return year;
}

} // namespace

SabbathReading WeekReading(std::int32_t dayNumber, bool outsideIsrael) {
    const std::int32_t sabbath = dayNumber + (kSabbath - WeekdayOf(dayNumber));
    const YearReadings& year = yearHolding(sabbath, outsideIsrael);
    return year.sabbaths[static_cast<std::size_t>((sabbath - year.firstSabbath) / kDaysInWeek)];
}

std::int32_t SimchatTorahDay(int HY, bool outsideIsrael) {
    return dayNumberOfH(outsideIsrael ? kSimchatTorahOutside : kShminiAtzeret, kTishrei, HY);
}

std::int32_t ReadingCycleEnd(std::int32_t dayNumber, bool outsideIsrael) {
    const MyDate gregorian = DayNumberToDate(dayNumber);
    const int HY = DateLToH(gregorian.Day, gregorian.Month, gregorian.Year).Year;
    const std::int32_t thisYears = SimchatTorahDay(HY, outsideIsrael);
    return dayNumber <= thisYears ? thisYears : SimchatTorahDay(HY + 1, outsideIsrael);
}

} // namespace darvona
