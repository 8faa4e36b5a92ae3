#include "calculators/Calculators.h"

#include "calculators/BookLabels.h"
#include "calculators/PortionWalk.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/Numerals.h"
#include "calendar/TorahReadings.h"
#include "tables/BookCollection.h"
#include "tables/TorahPortions.h"

#include <algorithm>
#include <optional>
#include <vector>

// The week's Torah portion: in each week, Sunday to Sabbath, the portion read on its Sabbath (or
// the two read together) divided evenly by verses over the week's study days, each line naming
// its portion. A cycle's last days, from the Sabbath before Simchat Torah up to Simchat Torah
// itself, study וזאת הברכה. The entry runs to the end of the yearly reading cycle it starts in,
// or, given a stop-after date, on through the following cycles to that date: the days after
// Simchat Torah in its week then begin the next cycle with the reading of that week's Sabbath.
namespace darvona {

namespace {

struct Verse {
    int portion; // in reading order, 1 בראשית ... 54 וזאת הברכה
    int chapter;
    int verse;
};

void appendPortionVerses(std::vector<Verse>& verses, int portion) {
    const BookPortion place = PortionInReadingOrder(portion);
    const BookCollection& torah = TorahBooks();
    const VersePoint end = PortionEnd(place.book, place.portion); // {99, 99}: the book's end
    for (VersePoint at = PortionStart(place.book, place.portion);
         at != end && at.chapter <= torah.chapterCount(place.book);) {
        verses.push_back({portion, at.chapter, at.verse});
        if (++at.verse > torah.versesInChapter(place.book, at.chapter))
            at = {at.chapter + 1, 1};
    }
}

// "(וארא) שמות ו';ב'": the portion's name, its book, the chapter and the verse.
void appendNamedVerse(std::string& line, const Verse& verse) {
    const BookPortion place = PortionInReadingOrder(verse.portion);
    line += '(';
    line += PortionName(place.book, place.portion);
    line += ") ";
    line += TorahBooks().bookName(place.book);
    line += ' ';
    appendNumeral(line, verse.chapter);
    line += ';';
    appendNumeral(line, verse.verse);
}

// From `first` to `last`, as the verse walk tells a span: "-ט'" in the same chapter, " - ז';ג'"
// in another; a span that goes on into the next portion names it there.
void appendSpan(std::string& line, const Verse& first, const Verse& last) {
    appendNamedVerse(line, first);
    if (last.portion != first.portion) {
        line += " - ";
        appendNamedVerse(line, last);
    } else if (last.chapter != first.chapter) {
        line += " - ";
        appendNumeral(line, last.chapter);
        line += ';';
        appendNumeral(line, last.verse);
    } else if (last.verse != first.verse) {
        line += '-';
        appendNumeral(line, last.verse);
    }
}

// A day's verses, told portion by portion: "(ויקהל) שמות ל"ח;ט"ו-כ', (פקודי) שמות ל"ח;כ"א-כ"ג".
void appendDayText(std::string& line, const Verse* first, const Verse* end) {
    for (const Verse* part = first; part != end;) {
        const Verse* partEnd =
            std::find_if(part, end, [&](const Verse& v) { return v.portion != part->portion; });
        if (part != first)
            line += ", ";
        appendSpan(line, *part, *(partEnd - 1));
        part = partEnd;
    }
}

// What was studied since the last review day, recalled on the next one.
class ReviewSpan {
  public:
    void studied(const Verse& first, const Verse& last) {
        if (!m_first)
            m_first = first;
        m_last = last;
    }

    void writeOn(PortionWalk& walk, std::int32_t day) {
        if (!m_first)
            return;
        appendSpan(walk.openReview(day), *m_first, m_last);
        walk.closeReview();
        m_first.reset();
    }

  private:
    std::optional<Verse> m_first;
    Verse m_last{};
};

std::vector<Verse> versesOfPortion(int portion) {
    std::vector<Verse> verses;
    appendPortionVerses(verses, portion);
    return verses;
}

// The portion read on the Sabbath, or the two read together; none on a festival.
std::vector<Verse> versesReadOn(std::int32_t sabbath, bool outside) {
    std::vector<Verse> verses;
    const SabbathReading reading = WeekReading(sabbath, outside);
    for (int portion : {reading.portion, reading.joined})
        if (portion != 0)
            appendPortionVerses(verses, portion);
    return verses;
}

std::vector<std::int32_t> studyDaysBetween(const PortionWalk& walk, std::int32_t first,
                                           std::int32_t last) {
    std::vector<std::int32_t> days;
    for (std::int32_t day = walk.studyDayFrom(first); day <= last; day = walk.studyDayFrom(day + 1))
        days.push_back(day);
    return days;
}

class WeekWalk {
  public:
    // `last`: the last day the entry studies, the end of a reading cycle or a stop-after date.
    WeekWalk(PortionWalk& walk, bool outside, std::int32_t last)
        : m_walk(walk), m_outside(outside), m_last(last) {}

    // The week from Sunday `sunday`, studied from `from`: the portions of its Sabbath, or in the
    // week of Simchat Torah וזאת הברכה up to it and, when the entry goes on, the next cycle's
    // first reading after it.
    void studyWeek(std::int32_t sunday, std::int32_t from) {
        const std::int32_t sabbath = sunday + kDaysInWeek - 1;
        const std::int32_t simchatTorah = ReadingCycleEnd(from, m_outside);
        if (sabbath < simchatTorah) {
            studySpan(versesReadOn(sabbath, m_outside), from, sabbath);
            return;
        }
        studySpan(versesOfPortion(kVezotHaberakha), from, simchatTorah);
        if (simchatTorah < m_last && simchatTorah < sabbath)
            studySpan(versesReadOn(sabbath, m_outside), simchatTorah + 1, sabbath);
    }

    void finish() {
        if (m_walk.hasReviewDays()) {
            if (const auto day = m_walk.reviewDayAfterStudy())
                m_review.writeOn(m_walk, *day);
        }
    }

  private:
    // The verses evenly over the study days from `first` to `last`: the first days take one
    // verse more when they do not divide.
    void studySpan(const std::vector<Verse>& verses, std::int32_t first, std::int32_t last) {
        const std::vector<std::int32_t> days = studyDaysBetween(m_walk, first, last);
        if (verses.empty() || days.empty())
            return;
        const std::size_t base = verses.size() / days.size();
        const std::size_t longer = verses.size() % days.size();
        std::size_t next = 0;
        for (std::size_t d = 0; d < days.size(); ++d) {
            const std::size_t count = base + (d < longer ? 1 : 0);
            if (count > 0)
                studyDay(days[d], &verses[next], &verses[next] + count);
            next += count;
        }
    }

    void studyDay(std::int32_t day, const Verse* first, const Verse* end) {
        while (const auto review = m_walk.reviewDayBefore(day))
            m_review.writeOn(m_walk, *review);
        appendDayText(m_walk.openDay(), first, end);
        m_walk.closeDay();
        m_review.studied(*first, *(end - 1));
    }

    PortionWalk& m_walk;
    bool m_outside;
    std::int32_t m_last;
    ReviewSpan m_review;
};

} // namespace

void HishuvParashatHashavua(CalcContext& ctx, const StudySchedule& when,
                            std::optional<std::int32_t> stopAfter) {
    PortionWalk walk(ctx, when, labels::kTorah);
    const bool outside = ctx.plan.outsideIsrael;
    const std::int32_t last = stopAfter.value_or(ReadingCycleEnd(when.startDay, outside));
    WeekWalk weeks(walk, outside, last);
    const std::int32_t firstSunday = when.startDay - (WeekdayOf(when.startDay) - kSunday);
    for (std::int32_t sunday = firstSunday; sunday <= last && !walk.pastLastDay();
         sunday += kDaysInWeek) {
        weeks.studyWeek(sunday, std::max(sunday, when.startDay));
        if (!walk.checkpoint())
            return;
    }
    weeks.finish();
    walk.finish();
}

} // namespace darvona
