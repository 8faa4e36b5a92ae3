#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace darvona {

// An entry's identity as it is stored and shown: 16 lowercase hex digits, as calendar-file UIDs
// write it.
inline constexpr std::size_t kIdentityDigits = 16;

std::string HexIdentity(std::uint64_t identity);
// Writes the kIdentityDigits digits at `at`, which has room for them; returns the end.
char* WriteHexIdentity(char* at, std::uint64_t identity);
// Exactly kIdentityDigits lowercase hex digits; anything else has no value.
std::optional<std::uint64_t> ParseHexIdentity(std::string_view text);

} // namespace darvona
