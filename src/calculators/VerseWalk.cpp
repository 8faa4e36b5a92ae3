/*
 * Builds verse-by-verse schedules for the Torah, Prophets, Writings and Mishna. Each entry makes a
 * VerseTexts that flattens every chapter of the walked books into one list of groups, turns its
 * start and end into UnitPos values through place, and hands the plan to walkUnits. The Mishna
 * collection is assembled once from its tables, with tractates as books and mishnayot as verses. A
 * Torah entry can end early, at the end of a weekly portion, which portionLastVerse converts from
 * the exclusive end the driver passes into the portion's last verse.
 */
#include "calculators/Calculators.h"

#include "calculators/BookLabels.h"
#include "calculators/ProgressScales.h"
#include "calculators/UnitWalk.h"
#include "calendar/Numerals.h"
#include "tables/BookCollection.h"
#include "tables/MishnaTables.h"

#include <stdexcept>
#include <vector>

// The verse walk: books of chapters of verses, a fixed number of verses a day, across chapter
// and book ends. The Mishna walks the same way, with tractates as books and mishnayot as verses.
namespace darvona {

namespace {

const BookCollection& mishnaBooks() {
    // A function-local static, so the collection is built on the first call only; its
    // initialization is thread-safe under C++11.
    static const BookCollection books = [] {
        std::vector<std::string> names;
        std::vector<std::vector<int>> chapters;
        // Tractates and chapters are numbered from 1, matching the book numbers the entries pass.
        for (int tractate = 1; tractate <= MishnaTractateCount(); ++tractate) {
            names.push_back(MishnaTractateName(tractate));
            auto& counts = chapters.emplace_back();
            for (int chapter = 1; chapter <= MishnaChapterCount(tractate); ++chapter)
                counts.push_back(MishnayotInChapter(tractate, chapter));
        }
        return BookCollection(std::move(names), std::move(chapters));
    }();
    return books;
}

struct VerseProgress {
    // Passed as the whole of the progress scale when the label moves; m_passed is measured against
    // it.
    std::int64_t scale = 1;
    bool everyChapter = false; // else the label moves only after each book
};

// Chapters of the walked books are the groups, verses the units.
class VerseTexts : public UnitTexts {
  public:
    VerseTexts(const BookCollection& books, int firstBook, int lastBook, VerseProgress progress)
        : m_books(books), m_firstBook(firstBook), m_progress(progress) {
        // Verses of the books before the walk are counted as passed, so progress measures from the
        // start of the collection.
        for (int book = 1; book < firstBook; ++book)
            m_passed += books.versesInBook(book);
        for (int book = firstBook; book <= lastBook; ++book) {
            // Example: if the first walked book has 3 chapters, the second walked book's
            // m_bookStart entry is 3, its first chapter being group 3.
            m_bookStart.push_back(static_cast<int>(m_chapters.size()));
            for (int chapter = 1; chapter <= books.chapterCount(book); ++chapter)
                m_chapters.push_back({book, chapter, books.versesInChapter(book, chapter)});
        }
    }

    // Throws std::out_of_range for a verse outside the walked books.
    UnitPos place(int book, int chapter, int verse) const {
        const int verses = m_books.versesInChapter(book, chapter);
        if (verse < 1 || verse > verses)
            throw std::out_of_range("verse " + std::to_string(verse) + " outside chapter " +
                                    std::to_string(chapter));
        // A book before m_firstBook makes a negative difference that wraps to a huge index, so
        // both that case and a book past the last walked one throw std::out_of_range from at().
        const auto index = static_cast<std::size_t>(book - m_firstBook);
        return {m_bookStart.at(index) + chapter - 1, verse};
    }

    UnitPos lastVerseOf(int book) const {
        const int chapter = m_books.chapterCount(book);
        return place(book, chapter, m_books.versesInChapter(book, chapter));
    }

    int groupSize(int group) const override { return chapter(group).verses; }

    void startText(std::string& line, UnitPos first) override {
        line += m_books.bookName(chapter(first.group).book);
        line += ' ';
        appendChapterAndVerse(line, first);
    }

    void endText(std::string& line, UnitPos first, UnitPos last, bool) override {
        // Within one chapter only "-verse" is appended; across chapters the book name is repeated
        // only when the span reaches another book.
        if (first.group == last.group) {
            line += '-';
            appendNumeral(line, last.unit);
            return;
        }
        line += " - ";
        const int lastBook = chapter(last.group).book;
        if (lastBook != chapter(first.group).book) {
            line += m_books.bookName(lastBook);
            line += ' ';
        }
        appendChapterAndVerse(line, last);
    }

    bool groupLeft(PortionWalk& walk, int group) override {
        const Chapter& left = chapter(group);
        m_passed += left.verses;
        // A chapter ends its book when it is that book's last chapter; only then does a walk
        // without everyChapter move its label.
        const bool bookEnds = left.chapter == m_books.chapterCount(left.book);
        if (m_progress.everyChapter || bookEnds)
            return walk.checkpoint(ProgressBars(m_passed, m_progress.scale));
        // Chapters that move no label still give the walk a chance to stop.
        return walk.checkpoint();
    }

  private:
    struct Chapter {
        int book;
        int chapter;
        int verses;
    };

    // No bounds check: groups come from the walk, which stays between plan.first and plan.last.
    const Chapter& chapter(int group) const { return m_chapters[static_cast<std::size_t>(group)]; }

    void appendChapterAndVerse(std::string& line, UnitPos pos) const {
        appendNumeral(line, chapter(pos.group).chapter);
        line += ';';
        appendNumeral(line, pos.unit);
    }

    const BookCollection& m_books;
    int m_firstBook;
    VerseProgress m_progress;
    std::vector<Chapter> m_chapters;
    std::vector<int> m_bookStart; // first group of each walked book
    std::int64_t m_passed = 0;    // verses counted for the progress label
};

struct VerseEntry {
    int StartSefer, StartPerek, StartPasuk, PsukimPDay;
    int EndSefer; // 0: the collection's last book
};

// A verse where the walk ends early, inside its last book (a weekly portion's last verse).
struct VerseLimit {
    // chapter 0 means the walk runs to the last verse of its last book.
    int chapter = 0;
    int verse = 0;
};

void walkVerses(CalcContext& ctx, const BookCollection& books, std::string_view label,
                VerseProgress progress, const StudySchedule& when, const VerseEntry& entry,
                VerseLimit limit = {}) {
    // EndSefer 0 means the last book of the collection.
    const int endBook = entry.EndSefer == 0 ? books.bookCount() : entry.EndSefer;
    PortionWalk walk(ctx, when, label);
    // A start past the end book finishes with no days at all, before VerseTexts or place could
    // throw for that range.
    if (entry.StartSefer > endBook) {
        walk.finish();
        return;
    }
    VerseTexts texts(books, entry.StartSefer, endBook, progress);
    const UnitPos last = limit.chapter == 0 ? texts.lastVerseOf(endBook)
                                            : texts.place(endBook, limit.chapter, limit.verse);
    const UnitWalkPlan plan{texts.place(entry.StartSefer, entry.StartPerek, entry.StartPasuk), last,
                            entry.PsukimPDay};
    if (walkUnits(walk, texts, plan))
        walk.finish();
}

// The exclusive end of a weekly portion, as the driver passes it, turned into the portion's
// last verse: 99, 99 (the book's last portion) and 0, 0 mean no limit.
VerseLimit portionLastVerse(const BookCollection& books, int book, int EndPerek, int EndPasuk) {
    // Example: an exclusive end of 5,7 gives 5,6; an end of 5,1 gives the last verse of chapter 4.
    if ((EndPerek == 0 && EndPasuk == 0) || (EndPerek == 99 && EndPasuk == 99))
        return {};
    if (EndPasuk == 1)
        return {EndPerek - 1, books.versesInChapter(book, EndPerek - 1)};
    return {EndPerek, EndPasuk - 1};
}

} // namespace

void HishuvTora(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                int StartPasuk, int PsukimPDay, int EndSefer, int EndPerek, int EndPasuk, int) {
    const BookCollection& books = TorahBooks();
    // The end book is resolved here too, because portionLastVerse needs the actual book to count
    // the verses of the chapter before the end.
    const int endBook = EndSefer == 0 ? books.bookCount() : EndSefer;
    // Only the Torah walk moves its label after every chapter; the other collections move it after
    // each book.
    walkVerses(ctx, books, labels::kTorah, {progress::kTorahVerses, true}, when,
               {StartSefer, StartPerek, StartPasuk, PsukimPDay, endBook},
               portionLastVerse(books, endBook, EndPerek, EndPasuk));
}

void HishuvNeviim(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                  int StartPasuk, int PsukimPDay, int EndSefer) {
    walkVerses(ctx, NeviimBooks(), labels::kNeviim, {progress::kNeviimVerses, false}, when,
               {StartSefer, StartPerek, StartPasuk, PsukimPDay, EndSefer});
}

void HishuvKtuvim(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                  int StartPasuk, int PsukimPDay, int EndSefer) {
    walkVerses(ctx, KtuvimBooks(), labels::kKetuvim, {progress::kKetuvimVerses, false}, when,
               {StartSefer, StartPerek, StartPasuk, PsukimPDay, EndSefer});
}

void HishuvMishnaNEW(CalcContext& ctx, const StudySchedule& when, int StartMasechet, int StartPerek,
                     int StartMishna, int MishnayotPDay, int EndMasechet) {
    walkVerses(ctx, mishnaBooks(), labels::kMishna, {progress::kMishnayot, false}, when,
               {StartMasechet, StartPerek, StartMishna, MishnayotPDay, EndMasechet});
}

} // namespace darvona
