#pragma once

#include "plan/Books.h"
#include "plan/EntryTracking.h"
#include "plan/StudySchedule.h"

#include <optional>
#include <variant>

// A study entry as the program holds it: the schedule every book shares and the values of its
// book, one kind per book and one for a row that studies nothing. The definitions file alone
// turns entries into their stored text fields and back (format/EntryCodec.h). Positions count
// from 1 in the book's tables. A value the entry's unit or option does not use is kept as a
// plain number (0 when empty), so that what the window wrote comes back unchanged.
namespace darvona {

// A row whose book is empty: a plan may hold one, and it studies nothing.
struct NoBookEntry {
    friend bool operator==(const NoBookEntry&, const NoBookEntry&) = default;
};

struct BavliEntry {
    // option
    static constexpr int kStartAt = 1;
    static constexpr int kLimitToTractate = 2;
    static constexpr int kDailyCycle = 3;
    // From the start to the end of the order that holds it. `limit` holds the order's last
    // tractate, so that older versions, which know no such option, still walk the same days.
    static constexpr int kLimitToOrder = 4;

    int tractate = 1;
    // A folio position (position p is folio p + 1: every tractate starts at folio 2) or a page
    // side (side s is folio (s + 1) / 2 + 1, side א when s is odd), by `folios`.
    int position = 1;
    bool folios = true;
    int amount = 1;
    int limit = 0; // the last tractate, 0 for none
    int option = kStartAt;

    // The daily cycle by page sides is kept in a plan but studies nothing.
    bool schedules() const { return folios || option != kDailyCycle; }
    friend bool operator==(const BavliEntry&, const BavliEntry&) = default;
};

struct MishnayotEntry {
    // unit
    static constexpr int kByMishna = 1;
    static constexpr int kByChapter = 2;
    // option: whether the window limited the entry to its tractate; `limit` holds the limit.
    static constexpr int kLimitToTractate = 1;
    static constexpr int kStartAt = 2;
    // From the start to the end of the order that holds it. `limit` holds the order's last
    // tractate, so that older versions, which know no such option, still walk the same days.
    static constexpr int kLimitToOrder = 3;

    int tractate = 1;
    int chapter = 1;
    int mishna = 1;
    int limit = 0; // the last tractate, 0 for none
    int amount = 1;
    int unit = kByMishna;
    int option = kStartAt;

    bool schedules() const { return unit == kByMishna || unit == kByChapter; }
    friend bool operator==(const MishnayotEntry&, const MishnayotEntry&) = default;
};

struct MishnaBeruraEntry {
    // mode; any other mode walks by simanim without a topic.
    static constexpr int kByTopic = 1;
    static constexpr int kBySimanim = 2;
    static constexpr int kByPages = 3;

    int volume = 1;
    int siman = 1;
    int seif = 1;
    int page = 1; // the page's position in its volume
    int topic = 1;
    int pagesPerDay = 1;
    int mode = kBySimanim;
    int seifimPerDay = 1;
    bool topicNames = true; // heading lines for the topics
    bool partNames = true;  // heading lines for the book's parts

    bool byPages() const { return mode == kByPages; }
    // The amount of the entry's unit per day.
    int amount() const { return byPages() ? pagesPerDay : seifimPerDay; }
    friend bool operator==(const MishnaBeruraEntry&, const MishnaBeruraEntry&) = default;
};

struct TorahEntry {
    // option
    static constexpr int kStartAt = 1;
    static constexpr int kLimitToBook = 2;
    static constexpr int kLimitToPortion = 3;
    // In each week the portion read on its Sabbath, by the plan's setting; the start point, the
    // amount and the unit are unused.
    static constexpr int kWeekPortion = 4;
    // unit; the third unit, aliyot, has no calculator.
    static constexpr int kVerses = 1;
    static constexpr int kChapters = 2;
    static constexpr int kAliyot = 3;

    int book = 1;
    int chapter = 1;
    int verse = 1;
    int amount = 1;
    int option = kStartAt;
    int portion = 1; // the weekly portion's position in its book
    int unit = kVerses;

    bool weekPortion() const { return option == kWeekPortion; }
    bool schedules() const { return weekPortion() || unit == kVerses || unit == kChapters; }
    // Verses of one weekly portion, from its first verse.
    bool byPortion() const { return option == kLimitToPortion && unit == kVerses; }
    friend bool operator==(const TorahEntry&, const TorahEntry&) = default;
};

// Nevi'im or Ketuvim, by `collection`.
struct ProphetsEntry {
    static constexpr int kStartAt = 1;
    static constexpr int kLimitToBook = 2;
    static constexpr int kVerses = 1;
    static constexpr int kChapters = 2;

    Book collection = Book::Neviim;
    int book = 1;
    int chapter = 1;
    int verse = 1;
    int amount = 1;
    int option = kStartAt;
    int unit = kVerses;

    bool schedules() const { return unit == kVerses || unit == kChapters; }
    friend bool operator==(const ProphetsEntry&, const ProphetsEntry&) = default;
};

struct KitzurEntry {
    int siman = 1;
    int seif = 1;
    int amount = 1;
    friend bool operator==(const KitzurEntry&, const KitzurEntry&) = default;
};

struct ChinuchEntry {
    // option; older plans leave it empty, which starts at the mitzva.
    static constexpr int kStartAt = 1;
    static constexpr int kOnlyPortion = 2; // the whole portion, from its first mitzva

    int portion = 1;
    int mitzva = 1; // the mitzva's position in its portion
    int amount = 1;
    bool portionNames = false;
    int option = kStartAt;

    bool onlyPortion() const { return option == kOnlyPortion; }
    friend bool operator==(const ChinuchEntry&, const ChinuchEntry&) = default;
};

// A default BookEntry studies nothing.
using BookEntry = std::variant<NoBookEntry, BavliEntry, MishnayotEntry, MishnaBeruraEntry,
                               TorahEntry, ProphetsEntry, KitzurEntry, ChinuchEntry>;

struct TypedEntry {
    StudySchedule schedule;
    BookEntry values;
    // What the plan tracks of it; left out of an initializer, nothing.
    EntryTracking tracking = {};

    // No book for a row that studies nothing.
    std::optional<Book> book() const;

    friend bool operator==(const TypedEntry&, const TypedEntry&) = default;
};

} // namespace darvona
