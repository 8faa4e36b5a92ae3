#pragma once

#include "generation/EntryStatus.h"

#include <QString>

namespace darvona {

// What the study list's status column says of an entry, in the interface language. An entry
// that follows another (followedRow from 0; -1 for none) and has not started says which row it
// waits for, since that decides when it starts.
QString EntryStatusText(const EntryStatus& status, int followedRow, bool english);

// The entry's last study day as the list writes dates; empty for a row that studies nothing.
QString EntryEndText(const EntryStatus& status);

} // namespace darvona
