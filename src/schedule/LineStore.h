#pragma once

#include "schedule/ScheduleLine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace darvona {

// The store of one run's schedule lines. Lines are read in this order: by day, start minutes
// and duration, then by the text shown for them (DisplayText, with or without the book labels,
// as the schedule shows them), byte by byte with ASCII letters folded to lower case; equal lines
// keep the order they arrived in. Lines may arrive in any order: the store orders itself once
// before they are read.
//
// The texts are copied into large blocks that never move, and the lines keep views of them: a
// line costs its bytes and a record of 16 bytes, not an allocation of its own. A long plan holds
// millions of lines, and the cost of a run is mostly the memory it touches, so that is kept
// small.
class LineStore {
  public:
    class Ordered;

    // Moving keeps the views valid; a copy would share the blocks, so there is none.
    LineStore() = default;
    LineStore(LineStore&&) noexcept = default;
    LineStore& operator=(LineStore&&) noexcept = default;
    LineStore(const LineStore&) = delete;
    LineStore& operator=(const LineStore&) = delete;

    // The entry the following lines come from: its identity and row go on each of them.
    void setEntry(std::uint64_t identity, std::int32_t row);

    // A calculator's lines wait apart while it walks: commitPending hands them to the store in
    // one step, dropPending discards them (a stopped walk hands over nothing). The line's entry
    // and row are the store's current ones; its texts are copied. One walk's lines share a
    // label.
    void addPending(const ScheduleLine& line);
    void reservePending(std::size_t lines);
    void commitPending();
    void dropPending();
    // A line that is part of the store at once.
    void add(const ScheduleLine& line);

    void Clear();
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // The lines in order, compared with the book labels when withLabels; valid until the store
    // changes.
    const Ordered& ordered(bool withLabels);

    // A line as the store keeps it: its kind and text lie in the blocks (KeptText), what its
    // entry's other lines share lives in its run.
    struct StoredLine {
        const char* kept;
        std::int32_t day;
        std::int16_t startMinutes;
        std::int16_t durationMinutes;
    };
    // Lines in order from one entry.
    struct Run {
        std::vector<StoredLine> lines;
        std::uint64_t entry = 0;
        std::int32_t row = 0;
        std::string_view label;

        ScheduleLine line(std::size_t at) const;
        ScheduleLine line(const StoredLine& stored) const;
    };

    // The lines in order, each made whole from its run when asked for.
    class Ordered {
      public:
        std::size_t size() const { return m_places.empty() ? singleSize() : m_places.size(); }
        bool empty() const { return size() == 0; }
        ScheduleLine operator[](std::size_t at) const;
        ScheduleLine back() const { return (*this)[size() - 1]; }

      private:
        friend class LineStore;
        std::size_t singleSize() const {
            return m_runs->empty() ? 0 : m_runs->front().lines.size();
        }

        struct Place {
            std::uint32_t run;
            std::uint32_t line;
        };
        const std::vector<Run>* m_runs = nullptr;
        // Where each line sits, in order; empty when there is at most one run, read in place.
        std::vector<Place> m_places;
        bool m_withLabels = false;
        bool m_valid = false;
    };

  private:
    char* room(std::size_t bytes);
    std::string_view keep(std::string_view text);
    const char* keepKindAndText(LineKind kind, std::string_view text);
    void merge(bool withLabels);
    ScheduleLine above(std::size_t i, std::size_t from, const Run& run) const;

    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    std::vector<Block> m_blocks;
    std::vector<StoredLine> m_pending;
    std::string_view m_pendingLabel;
    // Lines arrive as runs already in order (a calculator's lines are); reading merges the runs
    // once, with no full sort.
    std::vector<Run> m_runs;
    Ordered m_ordered;
    std::size_t m_size = 0;
    std::uint64_t m_entry = 0;
    std::int32_t m_row = 0;
};

} // namespace darvona
