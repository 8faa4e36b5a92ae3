/*
 * Moves a plan entry's starting point forward by a count of units, crossing into the next chapter,
 * tractate, siman, volume, portion or book whenever a group runs out. StepUnits copies the entry
 * and visits the copy with a Stepper holding the count. Each Stepper overload picks the counter
 * fields of one entry kind, together with a group-size function and a next-group function, and
 * hands them to Step. Step carries the overflow forward. Only the copy is changed, so a false
 * result leaves the caller's entry as it was and yields nullopt.
 */
#include "planner/UnitStep.h"

#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"

namespace darvona {

namespace {

// Moves `unit` (from 1) on by n inside groups of size() units; nextGroup() moves to the next
// group and says whether there is one. False when the units run out.
template <typename Size, typename NextGroup>
bool Step(int& unit, int n, const Size& size, const NextGroup& nextGroup) {
    // size() is called again after nextGroup(), so each pass measures the new group. Example: unit
    // 4, n 5, size 6: 4+5 > 6, so n becomes 5-3 = 2 and the walk lands on unit 1 of the next
    // group; then 1+2 ≤ size gives unit 3.
    while (unit + n > size()) {
        // Takes off the units left in this group, plus one for the step onto unit 1 of the next
        // group.
        n -= size() - unit + 1;
        if (!nextGroup())
            return false;
        unit = 1;
    }
    unit += n;
    return true;
}

// The next of `count` groups, from 1.
bool Next(int& group, int count) {
    // At or past the last group it returns false and leaves `group` unchanged.
    if (group >= count)
        return false;
    ++group;
    return true;
}

// Verses or chapters of a book collection.
bool StepBible(const BookCollection& books, int& book, int& chapter, int& verse, bool verses,
               int n) {
    // When stepping chapters, the book is the group and the verse is left as it is.
    if (!verses)
        return Step(
            chapter, n, [&] { return books.chapterCount(book); },
            [&] { return Next(book, books.bookCount()); });
    return Step(
        verse, n, [&] { return books.versesInChapter(book, chapter); },
        [&] {
            if (Next(chapter, books.chapterCount(book)))
                return true;
            // The chapter is reset before the book moves on. If there is no next book, the whole
            // copy is thrown away, so the reset does no harm.
            chapter = 1;
            return Next(book, books.bookCount());
        });
}

// Function object for std::visit. Each overload advances one entry kind's position by m_n in place
// and returns false when that kind cannot be stepped or the walk runs past the last group.
class Stepper {
  public:
    explicit Stepper(int n) : m_n(n) {}

    bool operator()(NoBookEntry&) const { return false; }
    bool operator()(BavliEntry& e) const {
        // The daily cycle's position depends on the date, not on a count of units.
        if (!e.schedules() || e.option == BavliEntry::kDailyCycle)
            return false;
        const auto size = [&] {
            // e.position counts folios or page sides, whichever the entry uses, so the group size
            // must match that choice.
            return e.folios ? BavliFolioCount(e.tractate) : BavliPageSideCount(e.tractate);
        };
        return Step(e.position, m_n, size, [&] { return Next(e.tractate, BavliTractateCount()); });
    }
    bool operator()(MishnayotEntry& e) const {
        if (e.unit == MishnayotEntry::kByChapter)
            return Step(
                e.chapter, m_n, [&] { return MishnaChapterCount(e.tractate); },
                [&] { return Next(e.tractate, MishnaTractateCount()); });
        // Any unit other than by chapter or by mishna cannot be stepped.
        if (e.unit != MishnayotEntry::kByMishna)
            return false;
        return Step(
            e.mishna, m_n, [&] { return MishnayotInChapter(e.tractate, e.chapter); },
            [&] {
                if (Next(e.chapter, MishnaChapterCount(e.tractate)))
                    return true;
                e.chapter = 1;
                return Next(e.tractate, MishnaTractateCount());
            });
    }
    bool operator()(MishnaBeruraEntry& e) const {
        if (e.byPages())
            return Step(
                e.page, m_n,
                [&] {
                    // The range is inclusive: pages 10 to 14 give 5. e.page is counted from 1
                    // within the volume, as Step requires.
                    const PageRange pages = VolumePages(e.volume);
                    return pages.last - pages.first + 1;
                },
                [&] { return Next(e.volume, MishnaBeruraVolumeCount()); });
        return Step(
            e.seif, m_n, [&] { return MishnaBeruraSeifim(e.siman); },
            [&] { return Next(e.siman, MishnaBeruraSimanCount()); });
    }
    bool operator()(TorahEntry& e) const {
        // Entries limited to a weekly portion start at the portion's head, so stepping is refused.
        if (!e.schedules() || e.byPortion())
            return false;
        return StepBible(TorahBooks(), e.book, e.chapter, e.verse, e.unit == TorahEntry::kVerses,
                         m_n);
    }
    bool operator()(ProphetsEntry& e) const {
        if (!e.schedules())
            return false;
        // Any collection other than Neviim walks the Ktuvim books.
        const BookCollection& books = e.collection == Book::Neviim ? NeviimBooks() : KtuvimBooks();
        return StepBible(books, e.book, e.chapter, e.verse, e.unit == ProphetsEntry::kVerses, m_n);
    }
    bool operator()(KitzurEntry& e) const {
        return Step(
            e.seif, m_n, [&] { return KitzurSeifim(e.siman); },
            [&] { return Next(e.siman, KitzurSimanCount()); });
    }
    bool operator()(ChinuchEntry& e) const {
        if (e.onlyPortion())
            return false;
        return Step(
            e.mitzva, m_n,
            [&] {
                // e.mitzva is a place from 1 within the portion, not the mitzva's own number; the
                // portion's size is its inclusive range.
                const MitzvaRange range = ChinuchMitzvot(e.portion);
                return range.last - range.first + 1;
            },
            [&] { return Next(e.portion, ChinuchPortionCount()); });
    }

  private:
    int m_n;
};

} // namespace

std::optional<BookEntry> StepUnits(const BookEntry& entry, int units) {
    BookEntry stepped = entry;
    // Negative counts are refused. Zero leaves the position as it was, as long as it already lies
    // inside its group.
    if (units < 0 || !std::visit(Stepper(units), stepped))
        return std::nullopt;
    return stepped;
}

} // namespace darvona
