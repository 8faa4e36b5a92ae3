#pragma once

#include <optional>
#include <string_view>

namespace darvona {

// A time of day as people type it: "7:30" or "07:30"; the hour alone, "7"; or hours and minutes
// without the colon, "730" or "0730". Hours run to 24, which is midnight again, minutes to 59; a
// third part after a second colon (seconds) is ignored. The minutes after midnight, [0, 1439];
// no value for anything else.
std::optional<int> ReadTimeText(std::string_view text);

} // namespace darvona
