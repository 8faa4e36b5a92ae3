/*
 * Walks whole chapters a day through the Torah, Neviim, Ketuvim or the Mishna. Each entry point
 * turns its table into a ChapterBooks of count, name and chapter-count callbacks and passes it to
 * walkChapters. There the books from the start book on become groups 0, 1, 2 and so on, and their
 * chapters become the units. walkUnits then drives the PortionWalk, with ChapterTexts writing each
 * line's text. The lines reach the store only when walkUnits reports that the walk ran through.
 */
#include "calculators/Calculators.h"

#include "calculators/BookLabels.h"
#include "calculators/NamedGroupTexts.h"
#include "calendar/Numerals.h"
#include "tables/BookCollection.h"
#include "tables/MishnaTables.h"

#include <functional>

// Whole chapters a day: books (or tractates) are the groups and their chapters the units.
namespace darvona {

namespace {

struct ChapterBooks {
    int bookCount;
    std::function<const std::string&(int)> name;
    std::function<int(int)> chapterCount;
};

// The callbacks keep a reference to books, so the collection must outlive the returned value.
ChapterBooks chaptersOf(const BookCollection& books) {
    return {books.bookCount(),
            [&books](int book) -> const std::string& { return books.bookName(book); },
            [&books](int book) { return books.chapterCount(book); }};
}

class ChapterTexts : public NamedGroupTexts {
  public:
    ChapterTexts(const ChapterBooks& books, int firstBook)
        : m_books(books), m_firstBook(firstBook) {}

    int groupSize(int group) const override { return m_books.chapterCount(book(group)); }

    // The walk keeps no count: the label is only emptied when a book ends.
    bool groupLeft(PortionWalk& walk, int) override { return walk.checkpoint(0); }

  protected:
    const std::string& groupName(int group) const override { return m_books.name(book(group)); }
    void appendUnitLabel(std::string& line, int unit) const override { appendNumeral(line, unit); }

  private:
    int book(int group) const { return m_firstBook + group; }

    const ChapterBooks& m_books;
    int m_firstBook;
};

void walkChapters(CalcContext& ctx, const ChapterBooks& books, std::string_view label,
                  const StudySchedule& when, int StartSefer, int StartPerek, int PrakimPDay,
                  int EndSefer) {
    // An end book of 0 means the walk runs through the collection's last book.
    const int endBook = EndSefer == 0 ? books.bookCount : EndSefer;
    PortionWalk walk(ctx, when, label);
    ChapterTexts texts(books, StartSefer);
    // For example, start book 2 and end 0 in a five-book collection give end book 5 and last group
    // 3, and that book's last chapter closes the walk. An end book before the start book makes
    // lastGroup negative, and the end unit is then 0.
    const int lastGroup = endBook - StartSefer;
    const UnitWalkPlan plan{
        {0, StartPerek}, {lastGroup, lastGroup < 0 ? 0 : books.chapterCount(endBook)}, PrakimPDay};
    // A walk that ran through commits its lines here; after a stop, the walk's destructor drops
    // them.
    if (walkUnits(walk, texts, plan))
        walk.finish();
}

} // namespace

void HishuvPerekTora(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                     int PrakimPDay, int EndSefer) {
    walkChapters(ctx, chaptersOf(TorahBooks()), labels::kTorah, when, StartSefer, StartPerek,
                 PrakimPDay, EndSefer);
}

void HishuvPerekNavi(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                     int PrakimPDay, int EndSefer) {
    walkChapters(ctx, chaptersOf(NeviimBooks()), labels::kNeviim, when, StartSefer, StartPerek,
                 PrakimPDay, EndSefer);
}

void HishuvPerekKtuvim(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                       int PrakimPDay, int EndSefer) {
    walkChapters(ctx, chaptersOf(KtuvimBooks()), labels::kKetuvim, when, StartSefer, StartPerek,
                 PrakimPDay, EndSefer);
}

void HishuvPerekMishnaiot(CalcContext& ctx, const StudySchedule& when, int StartMasechet,
                          int StartPerek, int PrakimPDay, int EndMasechet) {
    // The Mishna has no BookCollection, so its free functions fill the callbacks directly.
    const ChapterBooks tractates{MishnaTractateCount(), &MishnaTractateName, &MishnaChapterCount};
    walkChapters(ctx, tractates, labels::kMishna, when, StartMasechet, StartPerek, PrakimPDay,
                 EndMasechet);
}

} // namespace darvona
