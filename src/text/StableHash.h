#pragma once

#include <cstdint>
#include <string_view>

namespace darvona {

// 64-bit FNV-1a: the same value on every machine and in every version, so what is named by it
// (a calendar event's identity) survives regenerating the schedule elsewhere or later.
inline constexpr std::uint64_t kStableHashStart = 14695981039346656037ULL;

constexpr std::uint64_t StableHash(std::string_view bytes, std::uint64_t hash = kStableHashStart) {
    constexpr std::uint64_t prime = 1099511628211ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= prime;
    }
    return hash;
}

// Folds a number into a hash, lowest byte first.
constexpr std::uint64_t StableHash(std::uint64_t value, std::uint64_t hash) {
    constexpr std::uint64_t prime = 1099511628211ULL;
    for (int byte = 0; byte < 8; ++byte) {
        hash ^= (value >> (8 * byte)) & 0xFF;
        hash *= prime;
    }
    return hash;
}

} // namespace darvona
