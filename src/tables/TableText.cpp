/*
 * Splits the compiled-in table text on a separator, parses each piece as an int or a name, and
 * maps 1-based positions to 0-based indexes with a range check.
 */
#include "tables/TableText.h"

#include <charconv>
#include <stdexcept>

namespace darvona {

std::vector<std::string_view> splitTableText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        // When no separator remains, end is npos and substr clamps the length, so the piece is the
        // rest of the text. Empty text or a trailing separator therefore yields an empty last
        // part.
        parts.push_back(text.substr(begin, end - begin));
        if (end == std::string_view::npos)
            return parts;
        begin = end + 1;
    }
}

int readTableNumber(std::string_view item) {
    int value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    // from_chars rejects a leading '+' or space and reports int overflow, and the end check
    // rejects trailing characters, so each of these throws.
    if (error != std::errc{} || end != item.data() + item.size() || item.empty())
        throw std::logic_error("table item is not a number: \"" + std::string(item) + "\"");
    return value;
}

std::vector<int> readNumberList(std::string_view list) {
    std::vector<int> numbers;
    for (std::string_view item : splitTableText(list, ','))
        numbers.push_back(readTableNumber(item));
    return numbers;
}

std::vector<std::vector<int>> readNumberLists(std::string_view table) {
    std::vector<std::vector<int>> lists;
    for (std::string_view list : splitTableText(table, ';'))
        lists.push_back(readNumberList(list));
    return lists;
}

std::vector<std::string> readNameList(std::string_view list) {
    std::vector<std::string> names;
    for (std::string_view name : splitTableText(list, ','))
        names.emplace_back(name);
    return names;
}

std::size_t tableIndex(int position, std::size_t count, std::string_view what) {
    // The position is checked to be at least 1 before the cast, so a negative value cannot wrap to
    // a large size_t.
    if (position < 1 || static_cast<std::size_t>(position) > count)
        throw std::out_of_range(std::string(what) + " " + std::to_string(position) +
                                " is outside 1-" + std::to_string(count));
    return static_cast<std::size_t>(position - 1);
}

} // namespace darvona
