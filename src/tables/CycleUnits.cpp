/*
 * Turns a world cycle's units, counted from 0 across all its parts in the order cycle.units()
 * gives them, into places in the books. Part sizes are summed from the Bavli, Mishna and Bible
 * tables on every call. PlaceOfUnit first finds the part that holds an index. placeInPart then
 * walks that part's books with itemHolding, subtracting each item's size until the index fits.
 */
#include "tables/CycleUnits.h"

#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/MishnaTables.h"

#include <stdexcept>
#include <string>

namespace darvona {
namespace {

// In the code shown only the three Bible units reach this, and any unit other than Torah or
// Nevi'im gets the Ketuvim books.
const BookCollection& bibleBooks(CycleUnit unit) {
    switch (unit) {
    case CycleUnit::TorahChapter:
        return TorahBooks();
    case CycleUnit::NeviimChapter:
        return NeviimBooks();
    default:
        return KtuvimBooks();
    }
}

int mishnaChapterTotal() {
    int chapters = 0;
    for (int t = 1; t <= MishnaTractateCount(); ++t)
        chapters += MishnaChapterCount(t);
    return chapters;
}

int mishnayotTotal() {
    int mishnayot = 0;
    for (int t = 1; t <= MishnaTractateCount(); ++t)
        mishnayot += MishnayotInTractate(t);
    return mishnayot;
}

int bibleChapterTotal(const BookCollection& books) {
    int chapters = 0;
    for (int b = 1; b <= books.bookCount(); ++b)
        chapters += books.chapterCount(b);
    return chapters;
}

// The item (from 1) of a list of `count` items, item i taking sizeOf(i) units, that holds unit
// `index`; `index` becomes the unit's place inside it.
template <typename SizeOf> int itemHolding(int& index, int count, SizeOf sizeOf) {
    // Example: with sizes 5 and 8 and index 7, 7 is not below 5, so index becomes 2. 2 is below 8,
    // so item 2 is returned and the caller's index is left at 2, which is position 3 counted from
    // 1.
    for (int item = 1; item <= count; ++item) {
        if (index < sizeOf(item))
            return item;
        index -= sizeOf(item);
    }
    throw std::logic_error("a cycle's unit lies past its books");
}

CyclePlace placeInPart(CycleUnit unit, int index) {
    switch (unit) {
    case CycleUnit::BavliFolio: {
        const int t = itemHolding(index, BavliTractateCount(), BavliFolioCount);
        return {unit, t, index + 1, 0};
    }
    case CycleUnit::BavliPageSide: {
        const int t = itemHolding(index, BavliTractateCount(), BavliPageSideCount);
        return {unit, t, index + 1, 0};
    }
    // Two passes run on the same index. The first leaves the mishna's place within its tractate,
    // and the second finds the chapter and leaves the mishna's place within that chapter.
    case CycleUnit::Mishna: {
        const int t = itemHolding(index, MishnaTractateCount(), MishnayotInTractate);
        const int c = itemHolding(index, MishnaChapterCount(t),
                                  [t](int chapter) { return MishnayotInChapter(t, chapter); });
        return {unit, t, c, index + 1};
    }
    case CycleUnit::MishnaChapter: {
        const int t = itemHolding(index, MishnaTractateCount(), MishnaChapterCount);
        return {unit, t, index + 1, 0};
    }
    case CycleUnit::TorahChapter:
    case CycleUnit::NeviimChapter:
    case CycleUnit::KetuvimChapter:
        break;
    }
    // All three Bible parts share this path, taking chapter counts from the part's book
    // collection.
    const BookCollection& books = bibleBooks(unit);
    const int b = itemHolding(index, books.bookCount(),
                              [&books](int book) { return books.chapterCount(book); });
    return {unit, b, index + 1, 0};
}

} // namespace

int UnitsInPart(CycleUnit unit) {
    switch (unit) {
    case CycleUnit::BavliFolio:
        return BavliFolioTotal();
    case CycleUnit::BavliPageSide:
        return BavliPageSideTotal();
    case CycleUnit::Mishna:
        return mishnayotTotal();
    case CycleUnit::MishnaChapter:
        return mishnaChapterTotal();
    case CycleUnit::TorahChapter:
    case CycleUnit::NeviimChapter:
    case CycleUnit::KetuvimChapter:
        break;
    }
    return bibleChapterTotal(bibleBooks(unit));
}

int UnitsInCycle(const WorldCycle& cycle) {
    int units = 0;
    for (CycleUnit unit : cycle.units())
        units += UnitsInPart(unit);
    return units;
}

int StudyDaysInCycle(const WorldCycle& cycle) {
    // Rounds up so that a short last day still counts: 2,711 units at 2 a day give (2711 + 1) / 2
    // = 1,356 days.
    return (UnitsInCycle(cycle) + cycle.amount - 1) / cycle.amount;
}

CyclePlace PlaceOfUnit(const WorldCycle& cycle, int index) {
    // UnitsInCycle sums UnitsInPart over the same parts, so once this check passes the walk below
    // finds a part for any index from 0 to UnitsInCycle - 1.
    if (index < 0 || index >= UnitsInCycle(cycle))
        throw std::out_of_range("unit " + std::to_string(index) + " is outside the cycle " +
                                std::string(cycle.cliName));
    for (CycleUnit unit : cycle.units()) {
        if (index < UnitsInPart(unit))
            return placeInPart(unit, index);
        index -= UnitsInPart(unit);
    }
    throw std::logic_error("a cycle's unit lies past its books");
}

} // namespace darvona
