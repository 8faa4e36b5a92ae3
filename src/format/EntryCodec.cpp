/*
 * Converts one stored study entry, a row of numbered text fields, into a typed entry and back.
 * ReadEntry first resolves the book name, then builds one FieldReader that every Read helper
 * shares. The book picks the reader for fields 5-14, after which the schedule and tracking fields
 * are read, and any bad field throws through the reader. WriteEntry goes the other way: the
 * schedule, the book name, the book's values through FieldWriter visiting the value variant, then
 * tracking, each in the text form its reader accepts. Position ranges come from the book tables,
 * so error messages name counts taken from them.
 */
#include "format/EntryCodec.h"

#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "format/EntryFields.h"
#include "format/FieldReader.h"
#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"
#include "tables/TorahPortions.h"
#include "text/HexIdentity.h"
#include "text/NewFunction.h"
#include "text/Utf8.h"
#include "text/Windows1255.h"

#include <algorithm>
#include <array>
#include <string>

namespace darvona {

namespace {

// Message text for a range: Count(5, "books") gives "5 books", which callers put after "the " to
// name what a position was checked against.
std::string Count(int n, std::string_view items) {
    return std::to_string(n) + " " + std::string(items);
}

std::string Number(int value) {
    return std::to_string(value);
}

// Bools are stored as "1" or "0"; ReadBavli reads its unit flag back as any non-zero number.
std::string Flag(bool on) {
    return on ? "1" : "0";
}

// Gives the Nevi'im table for Book::Neviim and the Ketuvim table for anything else, so callers
// must pass one of those two.
const BookCollection& ProphetsBooks(Book collection) {
    return collection == Book::Neviim ? NeviimBooks() : KtuvimBooks();
}

// Book, chapter and verse of a Torah, Nevi'im or Ketuvim entry; the verse only when `withVerse`.
struct BiblePoint {
    int book = 0, chapter = 0, verse = 0;
};

// Checks the book, then the chapter against that book's chapter count, then the verse against that
// chapter's verse count, so each range depends on the value read before it. For a book with 50
// chapters, a chapter field of 51 fails as past "the book's 50 chapters". Without `withVerse` the
// verse is taken unchecked, and an empty verse is zero.
BiblePoint ReadBiblePoint(const FieldReader& r, const BookCollection& books, bool withVerse) {
    namespace f = fields::bible;
    BiblePoint p;
    p.book = r.position(f::kBook, books.bookCount(), "the " + Count(books.bookCount(), "books"));
    const int chapters = books.chapterCount(p.book);
    p.chapter = r.position(f::kChapter, chapters, "the book's " + Count(chapters, "chapters"));
    if (withVerse) {
        const int verses = books.versesInChapter(p.book, p.chapter);
        p.verse =
            r.position(f::kVerse, verses,
                       "the " + Count(verses, "verses of chapter ") + std::to_string(p.chapter));
    } else {
        p.verse = r.numberOrZero(f::kVerse);
    }
    return p;
}

// The plain numbers of a Bible entry that studies nothing.
BiblePoint ReadUncheckedBiblePoint(const FieldReader& r) {
    namespace f = fields::bible;
    // Empty fields read as 0 and no range is checked, so numbers outside the tables still come
    // back when the entry is written.
    return {r.numberOrZero(f::kBook), r.numberOrZero(f::kChapter), r.numberOrZero(f::kVerse)};
}

// A siman and a seif in it, of a book whose simanim have `seifimOf(siman)` seifim each.
struct SimanSeif {
    int siman = 0, seif = 0;
};

// The siman is checked against `simanim`, then the seif against the count `seifimOf` gives for
// that siman, so the seif's range is known only once the siman has passed.
SimanSeif ReadSimanSeif(const FieldReader& r, int simanField, int seifField, int simanim,
                        int (*seifimOf)(int)) {
    SimanSeif point;
    point.siman = r.position(simanField, simanim, "the " + Count(simanim, "simanim"));
    const int seifim = seifimOf(point.siman);
    point.seif =
        r.position(seifField, seifim,
                   "the " + Count(seifim, "seifim of siman ") + std::to_string(point.siman));
    return point;
}

// An unknown option falls back to kStartAt with a note. An entry that schedules nothing keeps its
// four numbers unchecked; otherwise tractate, amount, limit and position are checked in that
// order, since the position's range belongs to the chosen tractate.
BavliEntry ReadBavli(const FieldReader& r) {
    namespace f = fields::bavli;
    BavliEntry e;
    // Any non-zero number in the unit field means the position counts folios; zero or empty means
    // page sides.
    e.folios = r.numberOrZero(f::kUnit) != 0;
    e.option = r.choice(f::kOption, r.number(f::kOption), BavliEntry::kStartAt,
                        BavliEntry::kLimitToOrder, BavliEntry::kStartAt);
    if (!e.schedules()) {
        e.tractate = r.numberOrZero(f::kTractate);
        e.position = r.numberOrZero(f::kPosition);
        e.amount = r.numberOrZero(f::kAmount);
        e.limit = r.numberOrZero(f::kLimit);
        return e;
    }
    const int count = BavliTractateCount();
    const std::string tractates = "the " + Count(count, "tractates");
    e.tractate = r.position(f::kTractate, count, tractates);
    e.amount = r.amount(f::kAmount);
    // Limiting to the order ignores the stored limit and takes the last tractate of the tractate's
    // order; otherwise the stored limit is checked, and 0 means none.
    e.limit = e.option == BavliEntry::kLimitToOrder
                  ? BavliOrderLastTractate(BavliOrderOf(e.tractate))
                  : r.limit(f::kLimit, count, tractates);
    if (e.folios) {
        const int folios = BavliFolioCount(e.tractate);
        // A folio is read as the first comma part of the position field and checked against the
        // tractate's folio count; a page side is read from the whole field.
        e.position =
            r.positionPart(f::kPosition, 1, folios, "the tractate's " + Count(folios, "folios"));
    } else {
        const int sides = BavliPageSideCount(e.tractate);
        e.position =
            r.position(f::kPosition, sides, "the tractate's " + Count(sides, "page sides"));
    }
    return e;
}

// A chapter that earlier versions gave more mishnayot than the table gives it now.
struct ShrunkChapter {
    int tractate;
    int chapter;
    // Positions above the chapter's current count and up to this one are retired.
    int formerMishnayot;
};

// Earlier versions gave אהלות 9 a seventeenth mishna, which the common editions do not have.
constexpr int kOholot = 53;
constexpr std::array<ShrunkChapter, 1> kShrunkChapters{{{kOholot, 9, 17}}};

// True only for a mishna past the chapter's current end yet within its former count. Mishna 17 of
// אהלות 9 qualifies while the table gives that chapter fewer; a mishna past the former count still
// fails the normal range check.
bool Retired(int tractate, int chapter, int mishna) {
    return std::any_of(kShrunkChapters.begin(), kShrunkChapters.end(), [&](const auto& shrunk) {
        return shrunk.tractate == tractate && shrunk.chapter == chapter &&
               mishna > MishnayotInChapter(tractate, chapter) && mishna <= shrunk.formerMishnayot;
    });
}

// A plan saved with the earlier table may start on a mishna it no longer has: the study starts
// at the mishna after the chapter's end, with a note naming the entry. Every other stored
// position keeps its numbers.
bool MoveRetiredStart(const FieldReader& r, MishnayotEntry& e) {
    namespace f = fields::mishnayot;
    // Only the mishna part is tested here; the caller has already checked the chapter.
    if (!Retired(e.tractate, e.chapter, r.numberPartOrZero(f::kPoint, f::kMishnaPart)))
        return false;
    // Only the chapter and mishna move; ReadMishnayot still reads the limit from the stored field
    // afterwards.
    ++e.chapter;
    e.mishna = 1;
    // The limit part as it is stored, from its comma.
    const std::string_view stored = r.text(f::kPoint);
    // The limit starts at the second comma. For "9,17,0" the commas are at 1 and 4, so `limit` is
    // ",0" and the note reports "9,17,0" moved to "10,1,0"; with no second comma the limit is left
    // off.
    const std::size_t limitAt = stored.find(',', stored.find(',') + 1);
    const std::string_view limit =
        limitAt == std::string_view::npos ? std::string_view{} : stored.substr(limitAt);
    r.note(f::kPoint, ErrorCode::EntryMishnaMoved,
           {std::string(stored), Number(e.chapter) + "," + Number(e.mishna) + std::string(limit)});
    return true;
}

// Unknown units fall back to by-mishna and unknown options to kStartAt, each with a note. The
// point field packs chapter, mishna and limit tractate, and extra parts are refused before either
// path reads it.
MishnayotEntry ReadMishnayot(const FieldReader& r) {
    namespace f = fields::mishnayot;
    MishnayotEntry e;
    e.unit = r.choice(f::kUnit, r.number(f::kUnit), MishnayotEntry::kByMishna,
                      MishnayotEntry::kByChapter, MishnayotEntry::kByMishna);
    // Empty (0) is kept as it was read.
    e.option = r.choice(f::kOption, r.numberOrZero(f::kOption), 0, MishnayotEntry::kLimitToOrder,
                        MishnayotEntry::kStartAt);
    // With kLimitPart as 3, "9,1,0" passes and "9,1,0,5" fails on its three commas.
    r.refuseExtraParts(f::kPoint, f::kLimitPart);
    if (!e.schedules()) {
        e.tractate = r.numberOrZero(f::kTractate);
        e.chapter = r.numberPartOrZero(f::kPoint, f::kChapterPart);
        e.mishna = r.numberPartOrZero(f::kPoint, f::kMishnaPart);
        e.limit = r.numberPartOrZero(f::kPoint, f::kLimitPart);
        e.amount = r.numberOrZero(f::kAmount);
        return e;
    }
    const int count = MishnaTractateCount();
    const std::string tractates = "the " + Count(count, "tractates");
    e.tractate = r.position(f::kTractate, count, tractates);
    const int chapters = MishnaChapterCount(e.tractate);
    e.chapter = r.positionPart(f::kPoint, f::kChapterPart, chapters,
                               "the tractate's " + Count(chapters, "chapters"));
    // Studying by chapter leaves the mishna unchecked, zero when empty; studying by mishna
    // requires it to fall in the chapter, unless a retired start was just moved.
    if (e.unit != MishnayotEntry::kByMishna) {
        e.mishna = r.numberPartOrZero(f::kPoint, f::kMishnaPart);
    } else if (!MoveRetiredStart(r, e)) {
        const int mishnayot = MishnayotInChapter(e.tractate, e.chapter);
        e.mishna = r.positionPart(f::kPoint, f::kMishnaPart, mishnayot,
                                  "the " + Count(mishnayot, "mishnayot of chapter ") +
                                      std::to_string(e.chapter));
    }
    // Limiting to the order ignores the stored limit part. Otherwise the limit part must be
    // present: 0 means none, and any other value is checked as a tractate.
    e.limit = e.option == MishnayotEntry::kLimitToOrder
                  ? MishnaOrderLastTractate(MishnaOrderOf(e.tractate))
                  : r.limitPart(f::kPoint, f::kLimitPart, count, tractates);
    e.amount = r.amount(f::kAmount);
    return e;
}

// Unknown modes fall back to by-simanim with a note. Only the chosen mode's values are checked;
// the others are kept as plain numbers so they are written back as read.
MishnaBeruraEntry ReadMishnaBerura(const FieldReader& r) {
    namespace f = fields::mishnaBerura;
    MishnaBeruraEntry e;
    e.mode = r.choice(f::kMode, r.number(f::kMode), MishnaBeruraEntry::kByTopic,
                      MishnaBeruraEntry::kByPages, MishnaBeruraEntry::kBySimanim);
    e.topicNames = r.flag(f::kTopicNames);
    e.partNames = r.flag(f::kPartNames);
    if (e.byPages()) {
        const int volumes = MishnaBeruraVolumeCount();
        e.volume = r.position(f::kVolume, volumes, "the " + Count(volumes, "volumes"));
        const PageRange range = VolumePages(e.volume);
        // Pages count within the volume, so a volume covering pages 10-40 accepts 1-31.
        const int pages = range.last - range.first + 1;
        e.page = r.position(f::kPage, pages, "the volume's " + Count(pages, "pages"));
        // Pages per day must be at least 1 and no more than FieldReader::kMaxByte.
        e.pagesPerDay = r.amount(f::kPagesPerDay, FieldReader::kMaxByte);
        e.siman = r.numberOrZero(f::kSiman);
        e.seif = r.numberOrZero(f::kSeif);
        e.topic = r.numberOrZero(f::kTopic);
        e.seifimPerDay = r.numberOrZero(f::kSeifimPerDay);
        return e;
    }
    // The topic is checked only in topic mode and stays a plain number in siman mode; both modes
    // check the siman and seif.
    if (e.mode == MishnaBeruraEntry::kByTopic) {
        const int topics = MishnaBeruraTopicCount();
        e.topic = r.position(f::kTopic, topics, "the " + Count(topics, "topics"));
    } else {
        e.topic = r.numberOrZero(f::kTopic);
    }
    const SimanSeif point =
        ReadSimanSeif(r, f::kSiman, f::kSeif, MishnaBeruraSimanCount(), MishnaBeruraSeifim);
    e.siman = point.siman;
    e.seif = point.seif;
    e.seifimPerDay = r.amount(f::kSeifimPerDay);
    e.volume = r.numberOrZero(f::kVolume);
    e.page = r.numberOrZero(f::kPage);
    e.pagesPerDay = r.numberOrZero(f::kPagesPerDay);
    return e;
}

// There are three paths. An unscheduled or week-portion entry keeps book, chapter, verse, amount
// and portion unchecked. A by-portion entry checks the book and that book's portion and leaves
// chapter and verse plain; otherwise the point is checked, with the verse only when studying
// verses.
TorahEntry ReadTorah(const FieldReader& r) {
    namespace f = fields::bible;
    TorahEntry e;
    // Unknown units fall back to verses and unknown options to kStartAt, each with a note.
    e.unit = r.choice(f::kUnit, r.number(f::kUnit), TorahEntry::kVerses, TorahEntry::kAliyot,
                      TorahEntry::kVerses);
    e.option = r.choice(f::kOption, r.number(f::kOption), TorahEntry::kStartAt,
                        TorahEntry::kWeekPortion, TorahEntry::kStartAt);
    BiblePoint p;
    // The week's portion follows the calendar: its start point and amount are unused.
    if (!e.schedules() || e.weekPortion()) {
        p = ReadUncheckedBiblePoint(r);
        e.amount = r.numberOrZero(f::kAmount);
        e.portion = r.numberOrZero(f::kPortion);
    } else if (e.byPortion()) {
        const BookCollection& books = TorahBooks();
        p.book =
            r.position(f::kBook, books.bookCount(), "the " + Count(books.bookCount(), "books"));
        const int portions = PortionCount(p.book);
        e.portion = r.position(f::kPortion, portions, "the book's " + Count(portions, "portions"));
        p.chapter = r.numberOrZero(f::kChapter);
        p.verse = r.numberOrZero(f::kVerse);
        e.amount = r.amount(f::kAmount);
    } else {
        p = ReadBiblePoint(r, TorahBooks(), e.unit == TorahEntry::kVerses);
        e.amount = r.amount(f::kAmount);
        e.portion = r.numberOrZero(f::kPortion);
    }
    e.book = p.book;
    e.chapter = p.chapter;
    e.verse = p.verse;
    return e;
}

// The book field picks the Nevi'im or Ketuvim table for the same fields. An unscheduled entry
// keeps even the option as a plain number, while a scheduled one reads it as a choice falling back
// to kStartAt.
ProphetsEntry ReadProphets(const FieldReader& r) {
    namespace f = fields::bible;
    ProphetsEntry e;
    e.collection = r.book();
    e.unit = r.choice(f::kUnit, r.number(f::kUnit), ProphetsEntry::kVerses,
                      ProphetsEntry::kChapters, ProphetsEntry::kVerses);
    BiblePoint p;
    if (!e.schedules()) {
        p = ReadUncheckedBiblePoint(r);
        e.amount = r.numberOrZero(f::kAmount);
        e.option = r.numberOrZero(f::kOption);
    } else {
        p = ReadBiblePoint(r, ProphetsBooks(e.collection), e.unit == ProphetsEntry::kVerses);
        e.amount = r.amount(f::kAmount);
        e.option = r.choice(f::kOption, r.number(f::kOption), ProphetsEntry::kStartAt,
                            ProphetsEntry::kLimitToBook, ProphetsEntry::kStartAt);
    }
    e.book = p.book;
    e.chapter = p.chapter;
    e.verse = p.verse;
    return e;
}

// Every Kitzur entry is checked: siman, seif within that siman, then an amount of at least 1.
KitzurEntry ReadKitzur(const FieldReader& r) {
    namespace f = fields::kitzur;
    KitzurEntry e;
    const SimanSeif point = ReadSimanSeif(r, f::kSiman, f::kSeif, KitzurSimanCount(), KitzurSeifim);
    e.siman = point.siman;
    e.seif = point.seif;
    e.amount = r.amount(f::kAmount);
    return e;
}

// An empty option field leaves the option as ChinuchEntry starts it; a present one must be a
// number, and an unknown value is noted and read as kStartAt.
ChinuchEntry ReadChinuch(const FieldReader& r) {
    namespace f = fields::chinuch;
    ChinuchEntry e;
    if (!r.text(f::kOption).empty())
        e.option = r.choice(f::kOption, r.number(f::kOption), ChinuchEntry::kStartAt,
                            ChinuchEntry::kOnlyPortion, ChinuchEntry::kStartAt);
    const int portions = ChinuchPortionCount();
    e.portion = r.position(f::kPortion, portions, "the " + Count(portions, "portions"));
    const MitzvaRange range = ChinuchMitzvot(e.portion);
    // Mitzvot count within the portion, so a portion holding mitzvot 20-35 accepts 1-16.
    const int mitzvot = range.last - range.first + 1;
    e.mitzva = r.position(f::kMitzva, mitzvot, "the portion's " + Count(mitzvot, "mitzvot"));
    e.amount = r.amount(f::kAmount);
    e.portionNames = r.flag(f::kPortionNames);
    return e;
}

// Nevi'im and Ketuvim share one reader. Book::Chinuch leaves the switch, so the return after it
// also serves any value the cases do not name.
BookEntry ReadBook(const FieldReader& r) {
    switch (r.book()) {
    case Book::Bavli:
        return ReadBavli(r);
    case Book::Mishnayot:
        return ReadMishnayot(r);
    case Book::MishnaBerura:
        return ReadMishnaBerura(r);
    case Book::Torah:
        return ReadTorah(r);
    case Book::Neviim:
    case Book::Ketuvim:
        return ReadProphets(r);
    case Book::Kitzur:
        return ReadKitzur(r);
    case Book::Chinuch:
        break;
    }
    return ReadChinuch(r);
}

// The weekday mask is read before the review days because review days may not fall on study days.
StudySchedule ReadSchedule(const FieldReader& r) {
    StudySchedule s;
    s.startDay = r.dayNumber(fields::kStartDate);
    s.startMinutes = r.minutes(fields::kStartTime);
    s.durationMinutes = r.minutes(fields::kDuration);
    s.weekdays = r.weekdayMask(fields::kWeekdays);
    s.noStudy = r.noStudyDays(fields::kNoStudyDays);
    s.reviewDays = r.reviewMask(fields::kReviewDays, s.weekdays);
    return s;
}

// Each tracking field is optional: empty reads as no value, and anything else must be a valid
// identity or date.
EntryTracking ReadTracking(const FieldReader& r) {
    EntryTracking t;
    t.identity = r.optionalIdentity(fields::kIdentity);
    t.learnedThrough = r.optionalDayNumber(fields::kLearnedThrough);
    t.stopAfter = r.optionalDayNumber(fields::kStopAfter);
    t.follows = r.optionalIdentity(fields::kFollows);
    return t;
}

// Writes the book's values into fields 5-14.
class FieldWriter {
  public:
    // Holds the target by reference, so the StudyEntry must outlive the writer; WriteEntry uses it
    // within one std::visit call.
    explicit FieldWriter(StudyEntry& entry) : m_entry(entry) {}

    // A row that studies nothing writes no book fields.
    void operator()(const NoBookEntry&) const {}

    // Every field is written, including values an unscheduled entry kept unchecked, so the numbers
    // a read kept come back.
    void operator()(const BavliEntry& e) const {
        namespace f = fields::bavli;
        set(f::kTractate, Number(e.tractate));
        set(f::kPosition, Number(e.position));
        set(f::kAmount, Number(e.amount));
        set(f::kLimit, Number(e.limit));
        set(f::kOption, Number(e.option));
        set(f::kUnit, Flag(e.folios));
    }
    // Packs the point as "chapter,mishna,limit", such as "9,1,0", the form refuseExtraParts and
    // the part readers expect.
    void operator()(const MishnayotEntry& e) const {
        namespace f = fields::mishnayot;
        set(f::kTractate, Number(e.tractate));
        set(f::kPoint, Number(e.chapter) + "," + Number(e.mishna) + "," + Number(e.limit));
        set(f::kAmount, Number(e.amount));
        set(f::kUnit, Number(e.unit));
        set(f::kOption, Number(e.option));
    }
    void operator()(const MishnaBeruraEntry& e) const {
        namespace f = fields::mishnaBerura;
        set(f::kVolume, Number(e.volume));
        set(f::kSiman, Number(e.siman));
        set(f::kSeif, Number(e.seif));
        set(f::kPage, Number(e.page));
        set(f::kTopic, Number(e.topic));
        set(f::kPagesPerDay, Number(e.pagesPerDay));
        set(f::kMode, Number(e.mode));
        set(f::kSeifimPerDay, Number(e.seifimPerDay));
        set(f::kTopicNames, Flag(e.topicNames));
        set(f::kPartNames, Flag(e.partNames));
    }
    // Only Torah entries also write the portion field.
    void operator()(const TorahEntry& e) const {
        namespace f = fields::bible;
        setBiblePoint(e.book, e.chapter, e.verse, e.amount, e.option, e.unit);
        set(f::kPortion, Number(e.portion));
    }
    void operator()(const ProphetsEntry& e) const {
        setBiblePoint(e.book, e.chapter, e.verse, e.amount, e.option, e.unit);
    }
    void operator()(const KitzurEntry& e) const {
        namespace f = fields::kitzur;
        set(f::kSiman, Number(e.siman));
        set(f::kSeif, Number(e.seif));
        set(f::kAmount, Number(e.amount));
    }
    void operator()(const ChinuchEntry& e) const {
        namespace f = fields::chinuch;
        set(f::kPortion, Number(e.portion));
        set(f::kMitzva, Number(e.mitzva));
        set(f::kAmount, Number(e.amount));
        set(f::kPortionNames, Flag(e.portionNames));
        set(f::kOption, Number(e.option));
    }

  private:
    // Each value goes through StudyEntry::setField by field number.
    void set(int field, std::string text) const { m_entry.setField(field, std::move(text)); }

    // Torah and Prophets share this because their fields 5-9 and 11 hold the same values.
    void setBiblePoint(int book, int chapter, int verse, int amount, int option, int unit) const {
        namespace f = fields::bible;
        set(f::kBook, Number(book));
        set(f::kChapter, Number(chapter));
        set(f::kVerse, Number(verse));
        set(f::kAmount, Number(amount));
        set(f::kOption, Number(option));
        set(f::kUnit, Number(unit));
    }

    // The entry being written; the writer does not own it.
    StudyEntry& m_entry;
};

// The mask of seven characters: the digit k or 0 at place k.
std::string MaskText(std::uint8_t bits) {
    // Bits 0b0000101 give "1030000", which FieldReader's MaskBits reads back to the same bits.
    constexpr int kWeekdays = 7;
    std::string mask;
    for (int day = 1; day <= kWeekdays; ++day)
        mask += (bits >> (day - 1) & 1u) != 0 ? static_cast<char>('0' + day) : '0';
    return mask;
}

// Empty when the entry keeps no days free, so that it is stored as older versions stored it.
std::string NoStudyText(const NoStudyDays& days) {
    // The order yomTov, cholHamoed, tishaBeAv matches what FieldReader::noStudyDays reads, so
    // "101" keeps festival days and 9 Av free.
    if (!days.any())
        return {};
    const auto flag = [](bool on) { return on ? '1' : '0'; };
    return {flag(days.yomTov), flag(days.cholHamoed), flag(days.tishaBeAv)};
}

// Dates go out through FormatDateText and times through Minutes2Time, the forms dayNumber and
// minutes read back.
void WriteSchedule(const StudySchedule& schedule, StudyEntry& entry) {
    entry.setField(fields::kStartDate, FormatDateText(schedule.startDay));
    entry.setField(fields::kStartTime, Minutes2Time(schedule.startMinutes));
    entry.setField(fields::kDuration, Minutes2Time(schedule.durationMinutes));
    entry.setField(fields::kWeekdays, MaskText(schedule.weekdays));
    entry.setField(fields::kNoStudyDays, NoStudyText(schedule.noStudy));
    // Zero review days store an empty field, which reviewMask reads back as 0.
    entry.setField(fields::kReviewDays,
                   schedule.reviewDays == 0 ? std::string{} : MaskText(schedule.reviewDays));
}

// Fields 18-21, each empty when unused, so an entry that tracks nothing keeps the fields older
// versions wrote.
void WriteTracking(const EntryTracking& tracking, StudyEntry& entry) {
    const auto date = [](const std::optional<std::int32_t>& day) {
        return day ? FormatDateText(*day) : std::string{};
    };
    const auto identity = [](const std::optional<std::uint64_t>& id) {
        return id ? HexIdentity(*id) : std::string{};
    };
    // An empty field is what optionalIdentity and optionalDayNumber read back as no value.
    entry.setField(fields::kIdentity, identity(tracking.identity));
    entry.setField(fields::kLearnedThrough, date(tracking.learnedThrough));
    entry.setField(fields::kStopAfter, date(tracking.stopAfter));
    entry.setField(fields::kFollows, identity(tracking.follows));
}

// A UTF-8 file read as Windows-1255 gives letters that name nothing; the same bytes read as
// UTF-8 tell the user what happened.
std::optional<std::string> Utf8Reading(const std::string& text) {
    // The name arrives decoded as Windows-1255, so encoding it back recovers the file's bytes,
    // which are then tried as UTF-8.
    const std::string bytes = Utf8ToWindows1255(text);
    const bool nonAscii = std::any_of(bytes.begin(), bytes.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // A name of ASCII bytes alone reads the same either way, so it gives no second reading.
    if (nonAscii && IsUtf8(bytes))
        return bytes;
    return std::nullopt;
}

// The book field names one of the books; an empty one names none, on purpose.
std::optional<Book> ReadBookName(const std::string& name, int row) {
    if (name.empty())
        return std::nullopt;
    if (const std::optional<Book> book = BookFromName(name))
        return book;
    // The row is shown from 1, as in every entry error.
    const std::string entry = std::to_string(row + 1);
    if (const std::optional<std::string> utf8 = Utf8Reading(name))
        throw PlanError(ErrorCode::UnknownBookUtf8, {entry, name, *utf8});
    throw PlanError(ErrorCode::UnknownBook, {entry, name});
}

} // namespace

// An empty book field returns the default TypedEntry without reading any other field. Values,
// schedule and tracking are then read in that order through one reader, so the first bad field
// throws and notes gather in field order.
TypedEntry ReadEntry(const StudyEntry& stored, int row, Notes* notes) {
    TypedEntry typed;
    const std::optional<Book> book = ReadBookName(stored.field(fields::kBook), row);
    if (!book)
        return typed;
    const FieldReader reader(stored, row, *book, notes);
    typed.values = ReadBook(reader);
    typed.schedule = ReadSchedule(reader);
    typed.tracking = ReadTracking(reader);
    return typed;
}

// A typed entry with no book gives a default StudyEntry; otherwise the schedule, book name, book
// fields and tracking fields are set.
StudyEntry WriteEntry(const TypedEntry& entry) {
    StudyEntry stored;
    const std::optional<Book> book = entry.book();
    if (!book)
        return stored;
    WriteSchedule(entry.schedule, stored);
    stored.setField(fields::kBook, std::string(BookName(*book)));
    std::visit(FieldWriter(stored), entry.values);
    WriteTracking(entry.tracking, stored);
    return stored;
}

} // namespace darvona
