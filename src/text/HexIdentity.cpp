/*
 * Writes and reads 64-bit identities as fixed-width lowercase hexadecimal text.
 */
#include "text/HexIdentity.h"

namespace darvona {

namespace {
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kBitsPerDigit = 4;
} // namespace

char* WriteHexIdentity(char* at, std::uint64_t identity) {
    char* const end = at + kIdentityDigits;
    // Fills from the last digit backward, shifting four bits out each step, so 16 digits hold all
    // 64 bits with the highest first: 0x1F gives fourteen zeros and then "1f".
    for (char* digit = end; digit-- != at; identity >>= kBitsPerDigit)
        *digit = kHexDigits[identity & 0xF];
    return end;
}

std::string HexIdentity(std::uint64_t identity) {
    std::string text(kIdentityDigits, '0');
    WriteHexIdentity(text.data(), identity);
    return text;
}

std::optional<std::uint64_t> ParseHexIdentity(std::string_view text) {
    if (text.size() != kIdentityDigits)
        return std::nullopt;
    std::uint64_t identity = 0;
    for (const char c : text) {
        // Uppercase digits are not found, so text holding them gives no value.
        const std::size_t digit = kHexDigits.find(c);
        if (digit == std::string_view::npos)
            return std::nullopt;
        identity = identity << kBitsPerDigit | digit;
    }
    return identity;
}

} // namespace darvona
