/*
 * Builds the value list that every entry-field error and note carries: the row shown from 1, the
 * book name, the field and the part, then the problem's own values. ThrowEntryError wraps that
 * list in a PlanError.
 */
#include "format/EntryError.h"

#include "errors/PlanError.h"

namespace darvona {

std::vector<std::string> EntryFieldValues(int row, Book book, int field, int part,
                                          std::vector<std::string> values) {
    std::vector<std::string> all = {std::to_string(row + 1), std::string(BookName(book)),
                                    std::to_string(field), std::to_string(part)};
    all.insert(all.end(), std::make_move_iterator(values.begin()),
               std::make_move_iterator(values.end()));
    return all;
}

void ThrowEntryError(int row, Book book, int field, int part, ErrorCode problem,
                     std::vector<std::string> values) {
    throw PlanError(problem, EntryFieldValues(row, book, field, part, std::move(values)));
}

} // namespace darvona
