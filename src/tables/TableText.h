#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reading the compiled-in tables: "," separates the items of a list and ";" the lists of
// successive books. The tables are constants of this program, so a malformed item is a
// programming error and throws std::logic_error.
namespace darvona {

std::vector<std::string_view> splitTableText(std::string_view text, char separator);

int readTableNumber(std::string_view item);
std::vector<int> readNumberList(std::string_view list);
std::vector<std::vector<int>> readNumberLists(std::string_view table);
std::vector<std::string> readNameList(std::string_view list);

// The 0-based index of a 1-based position; outside 1..count throws std::out_of_range naming
// the table, so that a bad position never reads past a table.
std::size_t tableIndex(int position, std::size_t count, std::string_view what);

} // namespace darvona
