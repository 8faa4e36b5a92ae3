#include "plan/EntryError.h"

#include "plan/EntryFields.h"
#include "plan/PlanError.h"

#include <string>

namespace darvona {

void ThrowEntryError(int row, Book book, int field, int part, std::string_view problem) {
    std::string message = "entry " + std::to_string(row + 1) + " (" + std::string(BookName(book)) +
                          "): field " + std::to_string(field);
    // Only a field that packs several numbers names its part; a field read as its own first
    // part (a Bavli folio) is the whole field.
    const std::string_view partName = fields::FieldPartName(book, field, part);
    const bool showPart = part > 0 && !partName.empty();
    if (showPart)
        message += " part " + std::to_string(part);
    const std::string_view name = showPart ? partName : fields::FieldName(book, field);
    if (!name.empty())
        message += " (" + std::string(name) + ")";
    message += " ";
    message += problem;
    throw PlanError(message);
}

} // namespace darvona
