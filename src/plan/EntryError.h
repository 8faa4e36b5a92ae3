#pragma once

#include "plan/Books.h"

#include <string_view>

namespace darvona {

// Throws the PlanError for an entry field that cannot be used: it names the entry's row (from
// 0, shown from 1), its book, the field (and the part of a field that packs several numbers)
// with what the field holds, then the problem.
[[noreturn]] void ThrowEntryError(int row, Book book, int field, int part,
                                  std::string_view problem);

} // namespace darvona
