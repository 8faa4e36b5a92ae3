#pragma once

#include <cstdint>
#include <optional>

namespace darvona {

// What a plan knows about an entry beside what it studies: a name that stays with it through
// editing and re-planning, how far it was learned, where it stops and which entry it follows.
// A plan that uses none of these stores none of them.
struct EntryTracking {
    // None: the entry goes by the identity derived from what it studies (EntryIdentity).
    std::optional<std::uint64_t> identity;
    // A day number: every line of the entry on or before it is learned.
    std::optional<std::int32_t> learnedThrough;
    // A day number: the entry schedules nothing after it.
    std::optional<std::int32_t> stopAfter;
    // The identity of the entry this one starts after; its own start day is then not used.
    std::optional<std::uint64_t> follows;

    bool empty() const { return !identity && !learnedThrough && !stopAfter && !follows; }
    friend bool operator==(const EntryTracking&, const EntryTracking&) = default;
};

} // namespace darvona
