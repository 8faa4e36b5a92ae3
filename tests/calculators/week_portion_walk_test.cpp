#include "CalcFixture.h"

#include "calendar/HebrewNumerals.h"
#include "calendar/TorahReadings.h"
#include "tables/BookCollection.h"
#include "tables/TorahPortions.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace darvona::test {
namespace {

struct WeekRun : CalcRun {
    explicit WeekRun(bool outside = false) { ctx.plan.outsideIsrael = outside; }

    // With a stop-after date the context's days end there, as when the plan is generated.
    std::vector<std::string> walk(const StudySchedule& schedule,
                                  std::optional<std::int32_t> stopAfter = std::nullopt) {
        if (stopAfter)
            ctx.days.last = *stopAfter;
        HishuvParashatHashavua(ctx, schedule, stopAfter);
        return texts();
    }

    std::vector<ScheduleLine> ordered() {
        const LineStore::Ordered& lines = store.ordered(false);
        std::vector<ScheduleLine> result;
        for (std::size_t i = 0; i < lines.size(); ++i)
            result.push_back(lines[i]);
        return result;
    }

    std::vector<std::int32_t> days() {
        std::vector<std::int32_t> result;
        for (const ScheduleLine& line : ordered())
            result.push_back(line.day);
        return result;
    }
};

TEST(WeekPortionWalk, AWeekDividesItsPortionEvenly) {
    // The week of וארא, 5784: 121 verses over seven days, the first two taking the two left over.
    WeekRun r;
    const auto texts = r.walk(when("7/1/2024"));
    ASSERT_GE(texts.size(), 8u);
    const std::vector<std::string> week(texts.begin(), texts.begin() + 8);
    const std::vector<std::string> expected = {
        "(וארא) שמות ו';ב'-י\"ט",        "(וארא) שמות ו';כ' - ז';ז'",   "(וארא) שמות ז';ח'-כ\"ד",
        "(וארא) שמות ז';כ\"ה - ח';י\"ב", "(וארא) שמות ח';י\"ג - ט';א'", "(וארא) שמות ט';ב'-י\"ח",
        "(וארא) שמות ט';י\"ט-ל\"ה",      "(בא) שמות י';א'-ט\"ז",
    };
    EXPECT_EQ(week, expected);
    r.options.ChkSeferName = true;
    EXPECT_EQ(r.texts().front(), "תורה: (וארא) שמות ו';ב'-י\"ט");
}

TEST(WeekPortionWalk, DoubleWeeksFestivalsAndTheCyclesEnd) {
    // 5785: מטות and מסעי together; a day crossing from one to the other names both. Sunday
    // to Thursday from a Monday: the week's four days left share the two portions.
    WeekRun r;
    const auto texts = r.walk(when("21/7/2025", "1234500"));
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "(מטות) במדבר ל';ב' - ל\"א;מ\"ה");
    EXPECT_EQ(texts[1], "(מטות) במדבר ל\"א;מ\"ו - ל\"ב;מ\"ב, (מסעי) במדבר ל\"ג;א'-י'");
    EXPECT_EQ(texts[3].rfind("(מסעי) ", 0), 0u) << texts[3];
    EXPECT_EQ(texts.back(), "(וזאת הברכה) דברים ל\"ג;כ\"ט - ל\"ד;י\"ב");

    // From the new year 5781: האזינו, no lines in the weeks whose Sabbath is a festival, and
    // וזאת הברכה on Simchat Torah, a Sunday outside the Land of Israel and the end of the entry.
    WeekRun outside(true);
    const auto tishrei = outside.walk(when("20/9/2020"));
    ASSERT_EQ(tishrei.size(), 8u);
    EXPECT_EQ(tishrei[0], "(האזינו) דברים ל\"ב;א'-ח'");
    EXPECT_EQ(tishrei[6], "(האזינו) דברים ל\"ב;מ\"ו-נ\"ב");
    EXPECT_EQ(tishrei[7], "(וזאת הברכה) דברים ל\"ג;א' - ל\"ד;י\"ב");
    EXPECT_EQ(outside.days().back(), DateToDayNumber(11, 10, 2020));
    // In the Land of Israel Simchat Torah is that Sabbath: the whole week before it.
    WeekRun israel;
    const auto vezot = israel.walk(when("20/9/2020"));
    ASSERT_EQ(vezot.size(), 14u);
    EXPECT_EQ(vezot[7], "(וזאת הברכה) דברים ל\"ג;א'-ו'");
    EXPECT_EQ(israel.days().back(), DateToDayNumber(10, 10, 2020));
}

// Days kept free are not study days; the week's portion is divided over the others, and a
// review day recalls what was studied since the last one.
TEST(WeekPortionWalk, FreeDaysAndReviewDays) {
    StudySchedule pesach = when("13/4/2025", "1234560");
    pesach.noStudy = {true, true, false};
    WeekRun r(true);
    const auto texts = r.walk(pesach);
    // 5785, outside the Land of Israel: Pesach from Sunday 13 April; the Sabbath of 19 April is
    // a festival day, so that week has no lines. The week after reads שמיני from Monday: Sunday
    // the 20th is the eighth day of Pesach, kept free.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(r.days().front(), DateToDayNumber(21, 4, 2025));
    EXPECT_EQ(texts.front().rfind("(שמיני) ויקרא ט';א'", 0), 0u) << texts.front();

    StudySchedule review = when("7/1/2024", "1234560");
    review.reviewDays = 1u << 6; // the Sabbath
    WeekRun withReview;
    withReview.walk(review);
    const std::vector<ScheduleLine> lines = withReview.ordered();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6].kind, LineKind::Review);
    EXPECT_EQ(lines[6].text, "(וארא) שמות ו';ב' - ט';ל\"ה");
}

// A test's own reading of the lines: each part "(portion) book chapter;verse", then "-verse",
// " - chapter;verse" or " - (portion) book chapter;verse" for its last verse.
struct Part {
    std::string portion;
    int first = 0; // the Torah's verses counted from 0
    int last = 0;
};

class LineReader {
  public:
    LineReader() {
        for (int n = 1; n <= 200; ++n)
            m_numbers[Gimatriya(n, true)] = n;
        const BookCollection& torah = TorahBooks();
        int before = 0;
        for (int book = 1; book <= torah.bookCount(); ++book) {
            m_books[torah.bookName(book)] = {book, before};
            before += torah.versesInBook(book);
        }
    }

    std::vector<Part> parts(std::string_view text) const {
        std::vector<Part> result;
        for (std::size_t from = 0; from < text.size();) {
            std::size_t to = text.find(", (", from);
            if (to == std::string_view::npos)
                to = text.size();
            result.push_back(part(text.substr(from, to - from)));
            from = to + 2;
        }
        return result;
    }

  private:
    Part part(std::string_view text) const {
        Part p;
        const auto [portion, firstVerse, rest] = named(text);
        p.portion = portion;
        p.first = p.last = firstVerse;
        if (rest.starts_with(" - (")) {
            p.last = std::get<1>(named(rest.substr(3)));
        } else if (rest.starts_with(" - ")) {
            const auto [chapter, verse] = chapterVerse(rest.substr(3));
            p.last = index(m_book, chapter, verse);
        } else if (rest.starts_with("-")) {
            p.last = index(m_book, m_chapter, number(rest.substr(1)));
        }
        return p;
    }

    // "(portion) book c;v": the portion, the verse and the text after it.
    std::tuple<std::string, int, std::string_view> named(std::string_view text) const {
        const std::size_t close = text.find(") ");
        const std::string portion(text.substr(1, close - 1));
        std::string_view rest = text.substr(close + 2);
        const std::size_t space = rest.find(' ');
        m_book = std::string(rest.substr(0, space));
        rest = rest.substr(space + 1);
        const std::size_t end = std::min(rest.find(" - "), rest.find('-', rest.find(';')));
        const auto [chapter, verse] = chapterVerse(rest.substr(0, end));
        m_chapter = chapter;
        return {portion, index(m_book, chapter, verse),
                end == std::string_view::npos ? std::string_view{} : rest.substr(end)};
    }

    std::pair<int, int> chapterVerse(std::string_view text) const {
        const std::size_t semicolon = text.find(';');
        return {number(text.substr(0, semicolon)), number(text.substr(semicolon + 1))};
    }

    int number(std::string_view text) const { return m_numbers.at(std::string(text)); }

    int index(const std::string& book, int chapter, int verse) const {
        const auto& [number, before] = m_books.at(book);
        int at = before + verse - 1;
        for (int c = 1; c < chapter; ++c)
            at += TorahBooks().versesInChapter(number, c);
        return at;
    }

    std::map<std::string, int> m_numbers;
    std::map<std::string, std::pair<int, int>> m_books;
    mutable std::string m_book;
    mutable int m_chapter = 0;
};

std::string nameOf(int portion) {
    const BookPortion place = PortionInReadingOrder(portion);
    return PortionName(place.book, place.portion);
}

// The portions a day may study, by the reading calendar: its week's Sabbath reading, or
// וזאת הברכה up to Simchat Torah in Simchat Torah's week.
std::set<std::string> portionsStudiedOn(std::int32_t day, bool outside) {
    const std::int32_t sabbath = day + (kDaysInWeek - WeekdayOf(day));
    if (sabbath >= ReadingCycleEnd(day, outside))
        return {nameOf(kVezotHaberakha)};
    std::set<std::string> names;
    const SabbathReading reading = WeekReading(sabbath, outside);
    for (int portion : {reading.portion, reading.joined})
        if (portion != 0)
            names.insert(nameOf(portion));
    return names;
}

// Every yearly cycle of 5780-5800, in both settings, from the day after Simchat Torah: each
// week studies the portions of its Sabbath, or none, and the cycle studies every verse of the
// Torah once and in order, ending with וזאת הברכה on Simchat Torah.
TEST(WeekPortionWalk, EveryCycleStudiesEachVerseOnceInItsWeek) {
    const LineReader reader;
    const int torahVerses = 5846;
    for (int HY = 5780; HY <= 5800; ++HY) {
        for (bool outside : {false, true}) {
            SCOPED_TRACE(testing::Message() << HY << (outside ? " outside" : " in Israel"));
            WeekRun r(outside);
            StudySchedule schedule = when("1/1/2000");
            schedule.startDay = SimchatTorahDay(HY, outside) + 1;
            const std::int32_t end = SimchatTorahDay(HY + 1, outside);
            r.walk(schedule);
            int next = 0;
            for (const ScheduleLine& line : r.ordered()) {
                const std::set<std::string> names = portionsStudiedOn(line.day, outside);
                for (const Part& part : reader.parts(line.text)) {
                    ASSERT_TRUE(names.contains(part.portion)) << line.text;
                    ASSERT_EQ(part.first, next) << line.text;
                    next = part.last + 1;
                }
            }
            EXPECT_EQ(next, torahVerses);
            EXPECT_EQ(r.days().back(), end);
        }
    }
}

// With a stop-after date two years on, the entry goes on past וזאת הברכה into the readings of
// the years after, in both settings: every line studies its week's reading (וזאת הברכה up to
// Simchat Torah in its week), the Torah's verses follow each other without a gap or a repeat,
// starting again at בראשית on the day after each Simchat Torah, and the last line is on the
// stop date.
TEST(WeekPortionWalk, AStopAfterDateGoesOnIntoTheNextYears) {
    const LineReader reader;
    const int torahVerses = 5846;
    const std::int32_t start = DateToDayNumber(5, 1, 2025); // the Sunday of ויחי, 5785
    const std::int32_t stop = DateToDayNumber(5, 1, 2027);
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "in Israel");
        WeekRun r(outside);
        StudySchedule schedule = when("5/1/2025");
        r.walk(schedule, stop);
        int next = TorahBooks().versesInBook(1) - 85; // ויחי begins at בראשית מ"ז;כ"ח
        int newCycles = 0;
        std::int32_t previousDay = start - 1;
        for (const ScheduleLine& line : r.ordered()) {
            const std::set<std::string> names = portionsStudiedOn(line.day, outside);
            for (const Part& part : reader.parts(line.text)) {
                ASSERT_TRUE(names.contains(part.portion))
                    << MyDateToText(DayNumberToDate(line.day)) << ": " << line.text;
                if (next == torahVerses) {
                    // A new cycle: the day after Simchat Torah, with בראשית from its start.
                    EXPECT_EQ(previousDay, ReadingCycleEnd(previousDay, outside));
                    EXPECT_EQ(line.day, previousDay + 1);
                    next = 0;
                    ++newCycles;
                }
                ASSERT_EQ(part.first, next) << MyDateToText(DayNumberToDate(line.day));
                next = part.last + 1;
            }
            previousDay = line.day;
        }
        EXPECT_EQ(newCycles, 2);
        EXPECT_EQ(r.days().front(), start);
        EXPECT_EQ(r.days().back(), stop);
    }
}

} // namespace
} // namespace darvona::test
