#pragma once

#include <cstdint>

// What a full progress label stands for in the walks that do not take it from a table total
// (the Bavli walks use BavliFolioTotal and BavliPageSideTotal). The Kitzur's is its seifim,
// summed from the table; the verse and page walks keep the fixed scales their labels have always
// used, which lie near but not on their tables' totals, so those labels stop a little short of
// full or run a little past it.
namespace darvona::progress {

std::int64_t KitzurSeifim();

inline constexpr std::int64_t kTorahVerses = 5853;
inline constexpr std::int64_t kNeviimVerses = 9215;
inline constexpr std::int64_t kKetuvimVerses = 8087;
inline constexpr std::int64_t kMishnayot = 4167;
inline constexpr std::int64_t kMishnaBeruraPages = 1821;

} // namespace darvona::progress
