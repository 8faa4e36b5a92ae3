#pragma once

#include "plan/StudyList.h"

#include <cstdint>
#include <optional>
#include <vector>

// How entries of a plan name each other: by identity (plan/EntryIdentity.h), which an entry
// shares with its re-planned continuations.
namespace darvona {

// The row an entry follows: the last row going by the identity it follows, when some row does.
// None for an entry that follows nothing or an identity the plan lacks.
std::optional<int> FollowedRow(const StudyList& list, int row);

// FollowedRow of every row at once, -1 for none: one pass over the plan however many links it
// holds.
std::vector<int> FollowedRows(const StudyList& list);

// Every follows link names an entry of the plan, and no chain of links comes back to where it
// began. Throws PlanError FollowsMissing or FollowsCycle naming the rows (from 1); `badRow`
// gets the row (from 0) that holds the bad link.
void CheckLinks(const StudyList& list, int* badRow = nullptr);

// Stores the identity row `row` goes by, if it is not stored yet, so that editing the entry
// keeps it. When another entry derives the same identity (two identical entries), the later of
// the two gets a fresh random one instead, so that each keeps a name of its own.
void StoreIdentity(StudyList& list, int row);

// For each row, how many times its entry was re-planned: its place among the rows going by its
// identity (an entry and its continuations share one), from 0.
std::vector<int> ReplanCounts(const StudyList& list);

// A fresh identity no entry of the plan goes by.
std::uint64_t FreshIdentity(const StudyList& list);

} // namespace darvona
