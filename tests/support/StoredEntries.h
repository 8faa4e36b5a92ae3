#pragma once

#include "format/StudyEntry.h"
#include "plan/Books.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace darvona::test {

// Study entries as a definitions file stores them, for the tests of what reads them: from
// 1 January 2005 at 08:00 for half an hour, every day unless `days` says otherwise, the book's
// fields from field 5 on.
inline StudyEntry StoredEntry(std::string_view book, std::initializer_list<std::string> from5,
                              std::string days = "1234567") {
    StudyEntry entry;
    entry.setField(1, "1/1/2005");
    entry.setField(2, "08:00");
    entry.setField(3, "00:30");
    entry.setField(4, std::string(book));
    int k = 5;
    for (const std::string& field : from5)
        entry.setField(k++, field);
    entry.setField(15, std::move(days));
    return entry;
}

inline StudyEntry StoredEntry(Book book, std::initializer_list<std::string> from5) {
    return StoredEntry(BookName(book), from5);
}

inline StudyEntry With(StudyEntry entry, int field, std::string text) {
    entry.setField(field, std::move(text));
    return entry;
}

// One entry of every kind of walk.
inline const StudyEntry kTorah = StoredEntry(Book::Torah, {"1", "1", "1", "5", "1", "1", "1"});
inline const StudyEntry kTorahPortion =
    StoredEntry(Book::Torah, {"5", "1", "1", "7", "3", "1", "1"});
inline const StudyEntry kBavli = StoredEntry(Book::Bavli, {"1", "1", "1", "0", "1", "1"});
inline const StudyEntry kBavliSides = StoredEntry(Book::Bavli, {"1", "1", "1", "0", "1", "0"});
inline const StudyEntry kMishnayot = StoredEntry(Book::Mishnayot, {"1", "3,4,0", "2", "1", "2"});
inline const StudyEntry kMishnaBerura =
    StoredEntry(Book::MishnaBerura, {"1", "1", "1", "1", "1", "1", "1", "5", "1", "1"});
inline const StudyEntry kMBPages = With(kMishnaBerura, 11, "3");
inline const StudyEntry kNeviim = StoredEntry(Book::Neviim, {"1", "1", "1", "10", "1", "", "1"});
inline const StudyEntry kKitzur = StoredEntry(Book::Kitzur, {"1", "1", "3"});
inline const StudyEntry kChinuch = StoredEntry(Book::Chinuch, {"1", "1", "3", "1", "1"});

} // namespace darvona::test
