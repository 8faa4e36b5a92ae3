#pragma once

#include "plan/TypedEntry.h"

#include <cstdint>

namespace darvona {

// A number that names a study entry by what places it: its book, where in the book it starts
// (with the unit it counts in) and the day it starts on. The amount per day, the limit, the
// times and the weekdays are left out, so a plan regenerated after changing them keeps the
// identities of its entries. Two identical entries have the same identity.
std::uint64_t EntryIdentity(const TypedEntry& entry);

// The identity the entry goes by: the one stored with it, or else the derived one. Calendar
// events and follows links name entries by it.
std::uint64_t IdentityOf(const TypedEntry& entry);

} // namespace darvona
