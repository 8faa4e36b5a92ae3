#pragma once

#include "plan/TypedEntry.h"

#include <QStringList>

namespace darvona {

// The columns that describe the entry itself: the schedule's four, then the book's name and its
// four.
constexpr int kEntryColumns = 9;

// The entry's columns, always in Hebrew, since what they name is Hebrew. A row that studies
// nothing shows none.
QStringList HebrewRowTexts(const TypedEntry& entry);

} // namespace darvona
