/*
 * Turns a study list into lines. GenerateLines clears the store and hands each row to RunEntry,
 * which maps field 4 to a book, wraps the entry in an EntryReader and calls that book's Run
 * function. Each Run function reads its fields in an order where every table lookup uses a
 * position already checked. It then passes the numbers and the four When texts to one calculator,
 * which writes into the store through the shared CalcContext. An unknown book name, or a unit or
 * mode a function does not handle, yields no lines and no error.
 */
#include "plan/Generation.h"

#include "calculators/Calculators.h"
#include "plan/Books.h"
#include "plan/EntryReader.h"
#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"
#include "tables/TorahPortions.h"

#include <optional>
#include <string>

namespace darvona {
namespace {

// Fields 1-3 and 15, which every calculator takes as texts.
struct When {
    std::string_view date, time, during, days;
};

When ReadWhen(const EntryReader& r) {
    // Checks date, time, duration and weekdays in that order, so the first bad one of them is the
    // one reported.
    return {r.startDate(), r.startTime(), r.duration(), r.weekDays()};
}

std::string Count(int n, std::string_view items) {
    // Count(50, "chapters") gives "50 chapters" for the range messages.
    return std::to_string(n) + " " + std::string(items);
}

// Book, start chapter and (for verse walks) start verse of a Torah, Nevi'im or Ketuvim entry.
struct BiblePoint {
    int book = 0, chapter = 0, verse = 0;
};

BiblePoint ReadBiblePoint(const EntryReader& r, const BookCollection& books, bool withVerse) {
    BiblePoint p;
    p.book = r.position(5, books.bookCount(), "the " + Count(books.bookCount(), "books"));
    // Field 5 is checked before it indexes the chapter table, and the chapter is checked before it
    // indexes the verse table.
    const int chapters = books.chapterCount(p.book);
    p.chapter = r.position(6, chapters, "the book's " + Count(chapters, "chapters"));
    if (withVerse) {
        const int verses = books.versesInChapter(p.book, p.chapter);
        p.verse = r.position(
            7, verses, "the " + Count(verses, "verses of chapter ") + std::to_string(p.chapter));
    }
    // Without verses, verse stays 0.
    return p;
}

void RunTorah(CalcContext& ctx, const EntryReader& r) {
    const int unit = r.number(11);
    // A field 11 other than 1 (verses) or 2 (chapters) produces no lines for this entry.
    if (unit != 1 && unit != 2)
        return;
    const int option = r.number(9);
    const BookCollection& books = TorahBooks();
    // Option 3 by verses walks one weekly portion: its start and end come from the portion table,
    // the walk stops in the same book, and the portion number goes to the calculator.
    if (option == 3 && unit == 1) {
        const int book =
            r.position(5, books.bookCount(), "the " + Count(books.bookCount(), "books"));
        const int parasha = r.position(10, PortionCount(book),
                                       "the book's " + Count(PortionCount(book), "portions"));
        const int perDay = r.amount(8);
        const When w = ReadWhen(r);
        const VersePoint start = PortionStart(book, parasha);
        const VersePoint end = PortionEnd(book, parasha);
        HishuvTora(ctx, w.date, book, start.chapter, start.verse, perDay, book, end.chapter,
                   end.verse, parasha, w.time, w.during, w.days);
        return;
    }
    const BiblePoint p = ReadBiblePoint(r, books, unit == 1);
    const int perDay = r.amount(8);
    const When w = ReadWhen(r);
    if (unit == 1) {
        // Option 1 passes 0 as the end book; every other option passes the start book.
        const int endSefer = option == 1 ? 0 : p.book;
        HishuvTora(ctx, w.date, p.book, p.chapter, p.verse, perDay, endSefer, 0, 0, 0, w.time,
                   w.during, w.days);
    } else {
        // By chapters, options 2 and 3 pass the start book as the end book, and any other option
        // passes 0.
        const int endSefer = option == 2 || option == 3 ? p.book : 0;
        HishuvPerekTora(ctx, w.date, p.book, p.chapter, perDay, endSefer, w.time, w.during, w.days);
    }
}

using VerseCalculator = void (*)(CalcContext&, std::string_view, int, int, int, int, int,
                                 std::string_view, std::string_view, std::string_view);
using ChapterCalculator = void (*)(CalcContext&, std::string_view, int, int, int, int,
                                   std::string_view, std::string_view, std::string_view);

// Nevi'im and Ketuvim: the unit is compared as text, as the list stores it.
void RunProphetsOrWritings(CalcContext& ctx, const EntryReader& r, const BookCollection& books,
                           VerseCalculator byVerses, ChapterCalculator byChapters) {
    const std::string_view unit = r.text(11);
    // The unit is compared as text, so "01" or " 1" yields no lines rather than an error.
    if (unit != "1" && unit != "2")
        return;
    const BiblePoint p = ReadBiblePoint(r, books, unit == "1");
    const int perDay = r.amount(8);
    // Only option 2 ends in the start book.
    const int endSefer = r.number(9) == 2 ? p.book : 0;
    const When w = ReadWhen(r);
    if (unit == "1")
        byVerses(ctx, w.date, p.book, p.chapter, p.verse, perDay, endSefer, w.time, w.during,
                 w.days);
    else
        byChapters(ctx, w.date, p.book, p.chapter, perDay, endSefer, w.time, w.during, w.days);
}

void RunMishnayot(CalcContext& ctx, const EntryReader& r) {
    const std::string_view unit = r.text(8);
    // Field 8 "1" walks by mishna and "2" by chapter; anything else yields no lines.
    if (unit != "1" && unit != "2")
        return;
    const int count = MishnaTractateCount();
    const std::string tractates = "the " + Count(count, "tractates");
    const int tractate = r.position(5, count, tractates);
    const int chapters = MishnaChapterCount(tractate);
    // Field 6 is "chapter,mishna,limit tractate": "3,2,0" starts at chapter 3, mishna 2, with no
    // end tractate.
    const int chapter =
        r.positionPart(6, 1, chapters, "the tractate's " + Count(chapters, "chapters"));
    std::optional<int> mishna;
    if (unit == "1") {
        const int mishnayot = MishnayotInChapter(tractate, chapter);
        mishna = r.positionPart(6, 2, mishnayot,
                                "the " + Count(mishnayot, "mishnayot of chapter ") +
                                    std::to_string(chapter));
    }
    // Part 3 is read in both units, so a by-chapter field 6 still needs three parts; 0 means no
    // end tractate.
    const int endTractate = r.limitPart(6, 3, count, tractates);
    const int perDay = r.amount(7);
    const When w = ReadWhen(r);
    if (mishna)
        HishuvMishnaNEW(ctx, w.date, tractate, chapter, *mishna, perDay, endTractate, w.time,
                        w.during, w.days);
    else
        HishuvPerekMishnaiot(ctx, w.date, tractate, chapter, perDay, endTractate, w.time, w.during,
                             w.days);
}

void RunBavli(CalcContext& ctx, const EntryReader& r) {
    // A nonzero field 10 means by folio; otherwise the walk is by page side, and option 3 by page
    // side yields no lines.
    const bool byFolio = r.numberOrZero(10) != 0;
    if (!byFolio && r.number(9) == 3)
        return;
    const int count = BavliTractateCount();
    const std::string tractates = "the " + Count(count, "tractates");
    const int tractate = r.position(5, count, tractates);
    const int perDay = r.amount(7);
    const int endTractate = r.limit(8, count, tractates);
    if (byFolio) {
        const int folios = BavliFolioCount(tractate);
        // By folio, only the first comma part of field 6 is read; by page side the whole field is
        // read.
        const int daf = r.positionPart(6, 1, folios, "the tractate's " + Count(folios, "folios"));
        const When w = ReadWhen(r);
        HishuvBavli(ctx, w.date, tractate, daf, perDay, endTractate, w.time, w.during, w.days);
    } else {
        const int sides = BavliPageSideCount(tractate);
        const int side = r.position(6, sides, "the tractate's " + Count(sides, "page sides"));
        const When w = ReadWhen(r);
        HishuvBavliAmud(ctx, w.date, tractate, side, perDay, endTractate, w.time, w.during, w.days);
    }
}

void RunMishnaBerura(CalcContext& ctx, const EntryReader& r) {
    const int mode = r.number(11);
    if (mode == 3) {
        const int volumes = MishnaBeruraVolumeCount();
        const int volume = r.position(5, volumes, "the " + Count(volumes, "volumes"));
        const PageRange range = VolumePages(volume);
        // Pages are counted within the volume: a volume spanning pages 10 to 40 has 31, and field
        // 8 names one of them from 1.
        const int pages = range.last - range.first + 1;
        const int page = r.position(8, pages, "the volume's " + Count(pages, "pages"));
        // Pages per day is capped at kMaxByte for this calculator.
        const int perDay = r.amount(10, EntryReader::kMaxByte);
        const When w = ReadWhen(r);
        HishuvMBAmudim(ctx, w.date, volume, page, perDay, w.time, w.during, w.days);
        return;
    }
    // Any mode other than 3 takes this path; only mode 1 reads a topic, and the others pass topic
    // 0.
    int topic = 0;
    if (mode == 1) {
        const int topics = MishnaBeruraTopicCount();
        topic = r.position(9, topics, "the " + Count(topics, "topics"));
    }
    const int simanim = MishnaBeruraSimanCount();
    const int siman = r.position(6, simanim, "the " + Count(simanim, "simanim"));
    const int seifim = MishnaBeruraSeifim(siman);
    const int seif =
        r.position(7, seifim, "the " + Count(seifim, "seifim of siman ") + std::to_string(siman));
    const int perDay = r.amount(12);
    const When w = ReadWhen(r);
    // Fields 13 and 14 are flags that count as set only when their text is exactly "1".
    HishuvMishnaBrura(ctx, w.date, topic, siman, seif, perDay, w.time, w.during, r.text(13) == "1",
                      r.text(14) == "1", w.days);
}

void RunKitzur(CalcContext& ctx, const EntryReader& r) {
    const int simanim = KitzurSimanCount();
    const int siman = r.position(5, simanim, "the " + Count(simanim, "simanim"));
    const int seifim = KitzurSeifim(siman);
    const int seif =
        r.position(6, seifim, "the " + Count(seifim, "seifim of siman ") + std::to_string(siman));
    const int perDay = r.amount(7);
    const When w = ReadWhen(r);
    HishuvKShAruch(ctx, w.date, siman, seif, perDay, w.time, w.during, w.days);
}

void RunEntry(CalcContext& ctx, const StudyEntry& entry, int row) {
    // An entry whose field 4 names no known book is skipped without an error.
    const std::optional<Book> book = BookFromName(entry.field(4));
    if (!book)
        return;
    const EntryReader r(entry, row, *book);
    switch (*book) {
    case Book::Torah:
        RunTorah(ctx, r);
        break;
    case Book::Neviim:
        RunProphetsOrWritings(ctx, r, NeviimBooks(), HishuvNeviim, HishuvPerekNavi);
        break;
    case Book::Ketuvim:
        RunProphetsOrWritings(ctx, r, KtuvimBooks(), HishuvKtuvim, HishuvPerekKtuvim);
        break;
    case Book::Mishnayot:
        RunMishnayot(ctx, r);
        break;
    case Book::Bavli:
        RunBavli(ctx, r);
        break;
    case Book::MishnaBerura:
        RunMishnaBerura(ctx, r);
        break;
    case Book::Kitzur:
        RunKitzur(ctx, r);
        break;
    case Book::Chinuch:
        break; // listed in the chooser, but nothing computes it
    }
}

} // namespace

bool GenerateLines(const StudyList& list, const OutputOptions& options, LineStore& store,
                   const RunContext& run, const std::function<void(int)>& onEntry) {
    store.Clear();
    CalcContext ctx{options, store, run};
    // Rows are passed from 0; EntryReader shows them from 1.
    for (int row = 0; row < list.ListCount(); ++row) {
        if (onEntry)
            onEntry(row);
        RunEntry(ctx, list.entry(row), row);
        // Stop is checked only between entries, so an entry already started runs to its end, and
        // the store keeps the lines written so far.
        if (run.stop())
            return false;
    }
    return true;
}

} // namespace darvona
