/*
 * Writes the start and end texts shared by the chapter, folio and page-side walks, naming each
 * group through the subclass's groupName.
 */
#include "calculators/NamedGroupTexts.h"

namespace darvona {

void NamedGroupTexts::startText(std::string& line, UnitPos first) {
    line += groupName(first.group);
    line += ' ';
    appendUnitLabel(line, first.unit);
}

void NamedGroupTexts::endText(std::string& line, UnitPos first, UnitPos last, bool) {
    // For a span from group 1 to group 3, group 2 is named bare before group 3's name and label.
    for (int passed = first.group + 1; passed < last.group; ++passed) {
        line += " - ";
        line += groupName(passed);
    }
    line += " - ";
    if (last.group != first.group) {
        line += groupName(last.group);
        line += ' ';
    }
    appendUnitLabel(line, last.unit);
}

} // namespace darvona
