/*
 * Resolves the follows links between plan entries, checks them, and hands out the identities they
 * go by. A row's identity comes from IdentityOf, and only rows with a book take part. When several
 * rows go by one identity, a link names the last of them. FollowedRows builds that row-to-row map
 * in one pass. CheckLinks walks the map, visiting each row once. StoreIdentity writes an identity
 * into an entry, using FreshIdentity's random values when another row derives the same one.
 */
#include "plan/PlanLinks.h"

#include "errors/PlanError.h"
#include "plan/EntryIdentity.h"
#include "text/HexIdentity.h"

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace darvona {

namespace {

// The last row going by `identity`.
std::optional<int> LastRowOf(const StudyList& list, std::uint64_t identity) {
    // Walks upward so the first match is already the last row going by the identity; each call is
    // a full scan.
    for (int row = list.ListCount() - 1; row >= 0; --row)
        if (list.entry(row).book() && IdentityOf(list.entry(row)) == identity)
            return row;
    return std::nullopt;
}

// Costs one full scan, so FreshIdentity's retry loop scans the plan once per candidate.
bool InUse(const StudyList& list, std::uint64_t identity) {
    return LastRowOf(list, identity).has_value();
}

void SetIdentity(StudyList& list, int row, std::uint64_t identity) {
    // entry() gives a const reference, so the change goes through a copy and replace(); replace
    // keeps the source text when only tracking differs.
    TypedEntry entry = list.entry(row);
    entry.tracking.identity = identity;
    list.replace(row, std::move(entry));
}

} // namespace

std::optional<int> FollowedRow(const StudyList& list, int row) {
    const std::optional<std::uint64_t>& follows = list.entry(row).tracking.follows;
    // A row without a book has no link even when it stores a follows identity.
    if (!follows || !list.entry(row).book())
        return std::nullopt;
    return LastRowOf(list, *follows);
}

std::vector<int> FollowedRows(const StudyList& list) {
    const int count = list.ListCount();
    std::unordered_map<std::uint64_t, int> lastRow;
    // Later rows overwrite earlier ones in the map, so each identity ends on its last row, as in
    // LastRowOf.
    for (int row = 0; row < count; ++row)
        if (list.entry(row).book())
            lastRow[IdentityOf(list.entry(row))] = row;
    std::vector<int> followed(static_cast<std::size_t>(count), -1);
    for (int row = 0; row < count; ++row) {
        const TypedEntry& entry = list.entry(row);
        if (!entry.tracking.follows || !entry.book())
            continue;
        if (const auto found = lastRow.find(*entry.tracking.follows); found != lastRow.end())
            followed[static_cast<std::size_t>(row)] = found->second;
    }
    return followed;
}

void CheckLinks(const StudyList& list, int* badRow) {
    const int count = list.ListCount();
    const auto fail = [&](int row, ErrorCode code, std::string what) {
        if (badRow != nullptr)
            *badRow = row;
        throw PlanError(code, {std::to_string(row + 1), std::move(what)});
    };
    // Example: row 0 follows row 2's identity and row 2 follows row 0's. Start 0 marks 0 and moves
    // to 2, marks 2, then finds 0 still marked 1 and fails on row 2 naming row 1. A row following
    // its own identity fails the same way.
    const std::vector<int> followed = FollowedRows(list);
    // 0: not seen, 1: on the chain being walked, 2: known to end. Each row is walked once.
    std::vector<int> state(static_cast<std::size_t>(count), 0);
    std::vector<int> chain;
    for (int start = 0; start < count; ++start) {
        chain.clear();
        int row = start;
        // A row marked 2 ends the walk at once: everything past it is already known to end.
        while (state[static_cast<std::size_t>(row)] == 0) {
            state[static_cast<std::size_t>(row)] = 1;
            chain.push_back(row);
            const TypedEntry& entry = list.entry(row);
            if (!entry.tracking.follows || !entry.book())
                break;
            const int next = followed[static_cast<std::size_t>(row)];
            if (next < 0)
                fail(row, ErrorCode::FollowsMissing, HexIdentity(*entry.tracking.follows));
            if (state[static_cast<std::size_t>(next)] == 1)
                fail(row, ErrorCode::FollowsCycle, std::to_string(next + 1));
            row = next;
        }
        // Reached only when the chain ended, because fail throws.
        for (const int done : chain)
            state[static_cast<std::size_t>(done)] = 2;
    }
}

std::vector<int> ReplanCounts(const StudyList& list) {
    std::vector<int> counts(static_cast<std::size_t>(list.ListCount()), 0);
    // Only stored identities are shared on purpose; two identical entries are not re-plans.
    std::unordered_map<std::uint64_t, int> seen;
    for (int row = 0; row < list.ListCount(); ++row)
        if (const auto& identity = list.entry(row).tracking.identity)
            counts[static_cast<std::size_t>(row)] = seen[*identity]++;
    return counts;
}

std::uint64_t FreshIdentity(const StudyList& list) {
    // One generator for the process, seeded once on first use; a draw that some row already goes
    // by is drawn again.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t identity = generator();
    while (InUse(list, identity))
        identity = generator();
    return identity;
}

void StoreIdentity(StudyList& list, int row) {
    const TypedEntry& entry = list.entry(row);
    if (entry.tracking.identity || !entry.book())
        return;
    const std::uint64_t derived = EntryIdentity(entry);
    for (int other = 0; other < list.ListCount(); ++other) {
        const TypedEntry& twin = list.entry(other);
        // Another row that derives the same identity decides which of the two keeps it.
        if (other == row || !twin.book() || IdentityOf(twin) != derived)
            continue;
        // Links made so far name the earlier entry, or the one that stored the identity, which
        // keeps it.
        if (other < row || twin.tracking.identity) {
            SetIdentity(list, row, FreshIdentity(list));
            return;
        }
        // The twin is later and stores nothing, so it gives way. The loop goes on, since a third
        // identical row may exist.
        SetIdentity(list, other, FreshIdentity(list));
    }
    SetIdentity(list, row, derived);
}

} // namespace darvona
