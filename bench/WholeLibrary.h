#pragma once

#include "calendar/GregorianCalendar.h"
#include "plan/StudyList.h"

namespace darvona::bench {

// From 1 January 2027, half an hour a day, every day.
inline TypedEntry LibraryEntry(int startMinutes, BookEntry values) {
    constexpr int kHalfHour = 30;
    TypedEntry entry;
    entry.schedule.startDay = DateToDayNumber(1, 1, 2027);
    entry.schedule.startMinutes = startMinutes;
    entry.schedule.durationMinutes = kHalfHour;
    entry.values = std::move(values);
    return entry;
}

// One unit a day from the start of every book that has a calculator: about 40,000 lines per
// copy. Each copy starts a minute later than the one before, the first at 08:00.
inline StudyList WholeLibrary(int copies) {
    constexpr int kEight = 8 * 60;
    StudyList list;
    for (int copy = 0; copy < copies; ++copy) {
        for (const BookEntry& values : {
                 BookEntry{TorahEntry{}},
                 BookEntry{ProphetsEntry{.collection = Book::Neviim}},
                 BookEntry{ProphetsEntry{.collection = Book::Ketuvim}},
                 BookEntry{MishnayotEntry{}},
                 BookEntry{BavliEntry{}},
                 BookEntry{MishnaBeruraEntry{}},
                 BookEntry{KitzurEntry{}},
             })
            list.append(LibraryEntry(kEight + copy, values));
    }
    return list;
}

} // namespace darvona::bench
