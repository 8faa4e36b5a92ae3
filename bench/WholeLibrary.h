#pragma once

#include "plan/StudyList.h"

#include <initializer_list>
#include <string>

namespace darvona::bench {

inline StudyEntry LibraryEntry(const std::string& time, std::initializer_list<std::string> from4) {
    StudyEntry entry;
    entry.setField(1, "1/1/2027");
    entry.setField(2, time);
    entry.setField(3, "00:30");
    int k = 4;
    for (const std::string& field : from4)
        entry.setField(k++, field);
    entry.setField(15, "1234567");
    return entry;
}

// One unit a day through every book that has a calculator: about 40,000 lines per copy. Each
// copy starts a minute later than the one before.
inline StudyList WholeLibrary(int copies) {
    StudyList list;
    for (int copy = 0; copy < copies; ++copy) {
        const std::string time = "08:" + std::string(copy < 10 ? "0" : "") + std::to_string(copy);
        for (const StudyEntry& entry : {
                 LibraryEntry(time, {"תורה", "1", "1", "1", "1", "1", "1", "1"}),
                 LibraryEntry(time, {"נביאים", "1", "1", "1", "1", "1", "", "1"}),
                 LibraryEntry(time, {"כתובים", "1", "1", "1", "1", "1", "", "1"}),
                 LibraryEntry(time, {"משניות", "1", "1,1,0", "1", "1", "2"}),
                 LibraryEntry(time, {"תלמוד בבלי", "1", "1", "1", "0", "1", "1"}),
                 LibraryEntry(time,
                              {"משנה ברורה", "1", "1", "1", "1", "1", "1", "2", "1", "1", "1"}),
                 LibraryEntry(time, {"קיצור שו\"ע", "1", "1", "1"}),
             })
            list.append(entry);
    }
    return list;
}

} // namespace darvona::bench
