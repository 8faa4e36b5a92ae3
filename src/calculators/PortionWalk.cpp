#include "calculators/PortionWalk.h"

#include "calendar/GregorianCalendar.h"

#include <algorithm>

namespace darvona {

PortionWalk::PortionWalk(CalcContext& ctx, const StudySchedule& when, std::string_view familyLabel)
    : m_ctx(ctx), m_label(familyLabel), m_when(when),
      m_lastDay(std::min(ctx.days.last, kLastDayNumber)), m_startDayNumber(when.startDay),
      m_dayNumber(m_startDayNumber) {
    m_ctx.run.showProgress(0);
}

// A walk that ends without finish (stopped, or left by an exception) hands over nothing.
PortionWalk::~PortionWalk() {
    m_ctx.LstAll.dropPending();
}

namespace {

// Festival days in a row that an entry can keep free: at most nine (Sukkot with Shemini Atzeret
// and Simchat Torah outside the Land of Israel), so this bound never cuts a real run short.
constexpr int kLongestFreeRun = 31;
// A review day is at most a week away, unless festivals take it; a year is ample.
constexpr int kReviewSearchDays = 366;

} // namespace

bool PortionWalk::keptFree(std::int32_t day) const {
    return m_when.noStudy.excludes(day, m_ctx.plan.outsideIsrael);
}

bool PortionWalk::isReviewDay(std::int32_t day) const {
    return m_when.reviewsOn(WeekdayOf(day)) && !keptFree(day);
}

// The next day of the weekday mask that is not kept free; a mask without any study day leaves
// the portion on the seventh day after, so the walk still ends.
std::int32_t PortionWalk::studyDayFrom(std::int32_t from) const {
    std::int32_t day = from;
    for (int freeDays = 0; freeDays < kLongestFreeRun; ++freeDays) {
        for (int advance = 0; advance < 7 && !m_when.studiesOn(WeekdayOf(day)); ++advance)
            ++day;
        if (!m_when.noStudy.any() || !keptFree(day))
            break;
        ++day;
    }
    return day;
}

void PortionWalk::seekStudyDay() {
    m_dayNumber = studyDayFrom(m_dayNumber);
}

std::optional<std::int32_t> PortionWalk::reviewDayBeforeStudy() {
    return reviewDayBefore(studyDayFrom(m_dayNumber));
}

std::optional<std::int32_t> PortionWalk::reviewDayBefore(std::int32_t study) {
    for (std::int32_t day = m_dayNumber; day < study && day <= kLastDayNumber; ++day) {
        if (isReviewDay(day)) {
            m_dayNumber = day + 1;
            return day;
        }
    }
    m_dayNumber = study;
    return std::nullopt;
}

std::optional<std::int32_t> PortionWalk::reviewDayAfterStudy() const {
    const std::int32_t last = std::min(m_dayNumber + kReviewSearchDays, kLastDayNumber + 1);
    for (std::int32_t day = m_dayNumber; day < last; ++day) {
        if (isReviewDay(day))
            return day;
    }
    return std::nullopt;
}

std::string& PortionWalk::openReview(std::int32_t day) {
    m_line.clear();
    m_reviewDay = day;
    return m_line;
}

void PortionWalk::closeReview() {
    keep(m_reviewDay, LineKind::Review, m_line);
}

// A line of the days asked for waits in the store until the walk finishes.
void PortionWalk::keep(std::int32_t day, LineKind kind, std::string_view text) {
    if (day > kLastDayNumber) {
        // A day of study that no schedule can hold: the entry is cut short there.
        if (kind == LineKind::Study)
            m_ctx.reachedLastDay = true;
        return;
    }
    if (!m_ctx.days.contains(day))
        return;
    const bool heading = kind == LineKind::Heading;
    ScheduleLine line;
    line.day = day;
    line.startMinutes = static_cast<std::int16_t>(heading ? 0 : m_when.startMinutes);
    line.durationMinutes = static_cast<std::int16_t>(heading ? 0 : m_when.durationMinutes);
    line.kind = kind;
    line.label = m_label;
    line.text = text;
    m_ctx.LstAll.addPending(line);
}

std::string& PortionWalk::openDay() {
    seekStudyDay();
    m_line.clear();
    return m_line;
}

// The text is built in one reused buffer.
void PortionWalk::closeDay() {
    keep(m_dayNumber, LineKind::Study, m_line);
    ++m_dayNumber;
}

void PortionWalk::writeHeading(std::string_view text) {
    seekStudyDay();
    keep(m_dayNumber, LineKind::Heading, text);
}

void PortionWalk::stopWithUnitsLeft() {
    if (m_dayNumber > kLastDayNumber)
        m_ctx.reachedLastDay = true;
}

bool PortionWalk::checkpoint() {
    if (!m_ctx.run.stop())
        return true;
    m_ctx.run.showProgress(m_hideOnStop ? -1 : 0);
    return false;
}

bool PortionWalk::checkpoint(int bars) {
    if (!checkpoint())
        return false;
    m_ctx.run.showProgress(bars);
    return true;
}

void PortionWalk::finish() {
    m_ctx.run.showProgress(-1);
    m_ctx.LstAll.commitPending();
}

} // namespace darvona
