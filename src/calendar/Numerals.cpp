/*
 * Appends Hebrew numerals to a line. Numbers from 0 to 999 come from two tables that are built
 * once, on first use, one without marks and one with them. Any other number is built afresh by
 * Gimatriya.
 */
#include "calendar/Numerals.h"

#include "calendar/HebrewNumerals.h"

#include <array>
#include <vector>

namespace darvona {

namespace {

// Covers every chapter, verse, folio, seif and page number of the tables.
constexpr int cachedNumerals = 1000;

const std::vector<std::string>& numerals(bool marked) {
    static const auto made = [] {
        std::array<std::vector<std::string>, 2> tables;
        for (int withMarks = 0; withMarks < 2; ++withMarks) {
            auto& table = tables[static_cast<std::size_t>(withMarks)];
            table.reserve(cachedNumerals);
            for (int n = 0; n < cachedNumerals; ++n)
                table.push_back(Gimatriya(n, withMarks != 0));
        }
        return tables;
    }();
    // The tables are built once, so every later call only indexes one of them, and marked chooses
    // the second table.
    return made[marked ? 1 : 0];
}

} // namespace

void appendNumeral(std::string& line, int n, bool marked) {
    // Negative numbers and numbers from 1000 up fall outside the tables and are built again on
    // each call.
    if (n >= 0 && n < cachedNumerals)
        line += numerals(marked)[static_cast<std::size_t>(n)];
    else
        line += Gimatriya(n, marked);
}

} // namespace darvona
