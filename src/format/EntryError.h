#pragma once

#include "errors/ErrorCode.h"
#include "plan/Books.h"

#include <string>
#include <vector>

namespace darvona {

// Throws the PlanError for an entry field that cannot be used: it names the entry's row (from
// 0, shown from 1), its book, the field (and the part of a field that packs several numbers),
// then the problem: one of the entry-field codes with its values.
// The values of an entry-field error or note: the entry (from 1), its book, the field and the
// part, then `values`.
std::vector<std::string> EntryFieldValues(int row, Book book, int field, int part,
                                          std::vector<std::string> values);

[[noreturn]] void ThrowEntryError(int row, Book book, int field, int part, ErrorCode problem,
                                  std::vector<std::string> values = {});

} // namespace darvona
