#pragma once

#include <optional>
#include <string_view>

namespace darvona {

// The value of a field that must hold a number: one or more ASCII digits and nothing else (no
// sign, no blanks), at most 9 digits. Anything else, empty text included, gives no value.
std::optional<int> ParseNumber(std::string_view text);

} // namespace darvona
