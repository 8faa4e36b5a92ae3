#pragma once

#include "plan/Books.h"

#include <string_view>

// The fields of a stored study entry in words, for the messages that name one.
namespace darvona::fields {

// What field k of an entry of `book` holds, in English or Hebrew; empty for an unused field.
std::string_view FieldName(Book book, int field, bool english = true);
// What part `part` (from 1) of a field that packs several numbers holds; empty for other fields.
std::string_view FieldPartName(Book book, int field, int part, bool english = true);

} // namespace darvona::fields
