#include "planner/StudyUnits.h"

#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"
#include "tables/TorahPortions.h"

#include <algorithm>

namespace darvona {

namespace {

// Sum of count(i) for i from first to last, both included.
template <typename Count> int sumOver(int first, int last, Count count) {
    int sum = 0;
    for (int i = first; i <= last; ++i)
        sum += count(i);
    return sum;
}

// A limit of 0 means the last of `count`.
int lastOf(int limit, int count) {
    return limit == 0 ? count : limit;
}

// Verses from book:chapter:verse to the end of lastBook.
int versesFrom(const BookCollection& books, int book, int chapter, int verse, int lastBook) {
    const int whole = sumOver(book, lastBook, [&](int b) { return books.versesInBook(b); });
    const int before =
        sumOver(1, chapter - 1, [&](int c) { return books.versesInChapter(book, c); });
    return whole - before - (verse - 1);
}

int chaptersFrom(const BookCollection& books, int book, int chapter, int lastBook) {
    return sumOver(book, lastBook, [&](int b) { return books.chapterCount(b); }) - (chapter - 1);
}

// Verses from the portion's first verse up to, not including, the next portion's first verse.
int torahPortionVerses(int book, int portion) {
    const BookCollection& torah = TorahBooks();
    const VersePoint start = PortionStart(book, portion);
    const VersePoint end = PortionEnd(book, portion);
    const int fromStart = versesFrom(torah, book, start.chapter, start.verse, book);
    if (end == VersePoint{99, 99})
        return fromStart;
    return fromStart - versesFrom(torah, book, end.chapter, end.verse, book);
}

int pagesOf(int volume) {
    const PageRange range = VolumePages(volume);
    return range.last - range.first + 1;
}

struct UnitCount {
    std::optional<int> operator()(const NoBookEntry&) const { return std::nullopt; }

    std::optional<int> operator()(const BavliEntry& e) const {
        if (!e.schedules())
            return std::nullopt;
        const auto units = e.folios ? BavliFolioCount : BavliPageSideCount;
        const int last = lastOf(e.limit, BavliTractateCount());
        return sumOver(e.tractate, last, units) - (e.position - 1);
    }

    std::optional<int> operator()(const MishnayotEntry& e) const {
        const int last = lastOf(e.limit, MishnaTractateCount());
        if (e.unit == MishnayotEntry::kByChapter)
            return sumOver(e.tractate, last, MishnaChapterCount) - (e.chapter - 1);
        if (e.unit != MishnayotEntry::kByMishna)
            return std::nullopt;
        const int before =
            sumOver(1, e.chapter - 1, [&](int c) { return MishnayotInChapter(e.tractate, c); });
        return sumOver(e.tractate, last, MishnayotInTractate) - before - (e.mishna - 1);
    }

    std::optional<int> operator()(const MishnaBeruraEntry& e) const {
        if (e.byPages())
            return sumOver(e.volume, MishnaBeruraVolumeCount(), pagesOf) - (e.page - 1);
        // The walk runs from the entry's siman, inside the topic or not, to the topic's last.
        const int last = e.mode == MishnaBeruraEntry::kByTopic ? TopicLastSiman(e.topic)
                                                               : MishnaBeruraSimanCount();
        return sumOver(e.siman, last, MishnaBeruraSeifim) - (e.seif - 1);
    }

    std::optional<int> operator()(const TorahEntry& e) const {
        // The week's portion follows the calendar: it has no amount to plan.
        if (!e.schedules() || e.weekPortion())
            return std::nullopt;
        if (e.byPortion())
            return torahPortionVerses(e.book, e.portion);
        const BookCollection& torah = TorahBooks();
        if (e.unit == TorahEntry::kVerses) {
            const int last = e.option == TorahEntry::kStartAt ? torah.bookCount() : e.book;
            return versesFrom(torah, e.book, e.chapter, e.verse, last);
        }
        // The chapter walk has no portion limit: limited to a portion it runs to the book's end.
        const bool limited =
            e.option == TorahEntry::kLimitToBook || e.option == TorahEntry::kLimitToPortion;
        return chaptersFrom(torah, e.book, e.chapter, limited ? e.book : torah.bookCount());
    }

    std::optional<int> operator()(const ProphetsEntry& e) const {
        if (!e.schedules())
            return std::nullopt;
        const BookCollection& books = e.collection == Book::Neviim ? NeviimBooks() : KtuvimBooks();
        const int last = e.option == ProphetsEntry::kLimitToBook ? e.book : books.bookCount();
        return e.unit == ProphetsEntry::kVerses
                   ? versesFrom(books, e.book, e.chapter, e.verse, last)
                   : chaptersFrom(books, e.book, e.chapter, last);
    }

    std::optional<int> operator()(const KitzurEntry& e) const {
        return sumOver(e.siman, KitzurSimanCount(), KitzurSeifim) - (e.seif - 1);
    }

    std::optional<int> operator()(const ChinuchEntry& e) const {
        const MitzvaRange portion = ChinuchMitzvot(e.portion);
        if (e.onlyPortion())
            return portion.last - portion.first + 1;
        const int lastMitzva = ChinuchMitzvot(ChinuchPortionCount()).last;
        return lastMitzva - (portion.first + e.mitzva - 1) + 1;
    }
};

} // namespace

std::optional<int> CountStudyUnits(const BookEntry& entry) {
    const std::optional<int> units = std::visit(UnitCount{}, entry);
    // A limit before the start leaves nothing to walk.
    return units ? std::optional<int>(std::max(*units, 0)) : std::nullopt;
}

} // namespace darvona
