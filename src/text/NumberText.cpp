#include "text/NumberText.h"

#include <algorithm>
#include <charconv>

namespace darvona {

std::optional<int> ParseNumber(std::string_view text) {
    // Nine digits always fit in an int, so range errors cannot occur.
    constexpr std::size_t maxDigits = 9;
    const bool allDigits =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (text.empty() || text.size() > maxDigits || !allDigits)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace darvona
