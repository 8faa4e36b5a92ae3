#include "planner/StudyUnits.h"

#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"
#include "tables/TorahPortions.h"

#include <stdexcept>
#include <string>

namespace darvona {

namespace {

// A 0-based index into a list of `count` items, as the panel's drop-down lists hold them.
int checkedIndex(int index, int count, const char* what) {
    if (index < 0 || index >= count)
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index) +
                                " is outside its list of " + std::to_string(count));
    return index;
}

// Sum of count(i) for i from first to last, both included.
template <typename Count> int sumOver(int first, int last, Count count) {
    int sum = 0;
    for (int i = first; i <= last; ++i)
        sum += count(i);
    return sum;
}

// Verses from book:chapter:verse (1-based) to the end of lastBook.
int versesFrom(const BookCollection& books, int book, int chapter, int verse, int lastBook) {
    checkedIndex(verse - 1, books.versesInChapter(book, chapter), "Verse");
    const int whole = sumOver(book, lastBook, [&](int b) { return books.versesInBook(b); });
    const int before =
        sumOver(1, chapter - 1, [&](int c) { return books.versesInChapter(book, c); });
    return whole - before - (verse - 1);
}

int chaptersFrom(const BookCollection& books, int book, int chapter, int lastBook) {
    checkedIndex(chapter - 1, books.chapterCount(book), "Chapter");
    return sumOver(book, lastBook, [&](int b) { return books.chapterCount(b); }) - (chapter - 1);
}

int bavliUnits(const BavliSelection& panel) {
    const int tractate = panel.CmbBavliMas + 1;
    const int last = panel.OptBavli == 1 ? tractate : BavliTractateCount();
    const bool folios = panel.OptBavliDaf == 0;
    checkedIndex(panel.CmbBavliDaf,
                 folios ? BavliFolioCount(tractate) : BavliPageSideCount(tractate), "Folio");
    const int total = sumOver(tractate, last, [folios](int t) {
        return folios ? BavliFolioCount(t) : BavliPageSideCount(t);
    });
    return total - panel.CmbBavliDaf;
}

int mishnayotUnits(const MishnayotSelection& panel) {
    const int tractate = panel.CmbMasechet + 1;
    const int last = panel.OptMishna == 0 ? tractate : MishnaTractateCount();
    checkedIndex(panel.CmbPerek, MishnaChapterCount(tractate), "Chapter");
    if (panel.OptMishPerek == 1)
        return sumOver(tractate, last, MishnaChapterCount) - panel.CmbPerek;
    checkedIndex(panel.CmbMishna, MishnayotInChapter(tractate, panel.CmbPerek + 1), "Mishna");
    const int before =
        sumOver(1, panel.CmbPerek, [tractate](int c) { return MishnayotInChapter(tractate, c); });
    return sumOver(tractate, last, MishnayotInTractate) - before - panel.CmbMishna;
}

int mishnaBeruraUnits(const MishnaBeruraSelection& panel) {
    if (panel.OptStartMB == 2) {
        const PageRange startVolume = VolumePages(panel.CmbMBSefer + 1);
        checkedIndex(panel.CmbMBAmud, startVolume.last - startVolume.first + 1, "Page");
        const int pages = sumOver(panel.CmbMBSefer + 1, MishnaBeruraVolumeCount(), [](int v) {
            const PageRange range = VolumePages(v);
            return range.last - range.first + 1;
        });
        return pages - panel.CmbMBAmud;
    }
    int siman = panel.CmbSiman + 1;
    int seifIndex = checkedIndex(panel.CmbSeif, MishnaBeruraSeifim(siman), "Seif");
    int last = MishnaBeruraSimanCount();
    if (panel.OptStartMB == 0) {
        const int topic = panel.CmbNosim + 1;
        last = TopicLastSiman(topic);
        if (siman < TopicFirstSiman(topic) || siman > last) {
            siman = TopicFirstSiman(topic);
            seifIndex = 0;
        }
    }
    return sumOver(siman, last, MishnaBeruraSeifim) - seifIndex;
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

int torahUnits(const TorahSelection& panel) {
    const BookCollection& torah = TorahBooks();
    const int book = panel.CmbSeferTora + 1;
    const int chapter = panel.CmbPerekTora + 1;
    const bool verses = panel.OptPerekTora == 0;
    if (panel.OptTora == 2 && verses)
        return torahPortionVerses(book, panel.CmbToraParasha + 1);
    // The chapter walk has no portion limit: limited to a portion it runs to the book's end.
    const int last = panel.OptTora == 0 ? torah.bookCount() : book;
    return verses ? versesFrom(torah, book, chapter, panel.CmbPasukTora + 1, last)
                  : chaptersFrom(torah, book, chapter, last);
}

int prophetsWritingsUnits(const BookCollection& books, const ProphetsWritingsSelection& panel) {
    const int book = panel.CmbSefer + 1;
    const int chapter = panel.CmbPerek + 1;
    const int last = panel.OptLimit == 1 ? book : books.bookCount();
    return panel.OptUnit == 0 ? versesFrom(books, book, chapter, panel.CmbPasuk + 1, last)
                              : chaptersFrom(books, book, chapter, last);
}

int kitzurUnits(const KitzurSelection& panel) {
    checkedIndex(panel.CmbKSHASeif, KitzurSeifim(panel.CmbKSHASiman + 1), "Seif");
    return sumOver(panel.CmbKSHASiman + 1, KitzurSimanCount(), KitzurSeifim) - panel.CmbKSHASeif;
}

} // namespace

int CountStudyUnits(const PanelSelection& selection) {
    switch (selection.book) {
    case Book::Bavli:
        return bavliUnits(selection.bavli);
    case Book::Mishnayot:
        return mishnayotUnits(selection.mishnayot);
    case Book::MishnaBerura:
        return mishnaBeruraUnits(selection.mishnaBerura);
    case Book::Torah:
        return torahUnits(selection.torah);
    case Book::Neviim:
        return prophetsWritingsUnits(NeviimBooks(), selection.neviim);
    case Book::Ketuvim:
        return prophetsWritingsUnits(KtuvimBooks(), selection.ktuvim);
    case Book::Kitzur:
        return kitzurUnits(selection.kitzur);
    case Book::Chinuch:
        break;
    }
    throw std::invalid_argument("No end-date count for the book " +
                                std::string(BookName(selection.book)));
}

} // namespace darvona
