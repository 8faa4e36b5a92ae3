#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace darvona {

// The store of generated day lines (LstAll). Lines are read in this order: by day number, start
// minutes and duration (as numbers), then the rest of the line byte by byte with ASCII letters
// folded to lower case; identical lines are all kept. Lines may be added in any order: the store
// sorts itself once, stably, before they are read.
//
// Every line also carries the tag that was current when it was added (0 until setTag), so the
// calendar file can tell which study entry each line came from.
//
// The texts are copied into large blocks that never move, and the store keeps views of them: a
// line costs its bytes and a view, not an allocation of its own.
class LineStore {
  public:
    using Tag = std::uint64_t;

    // Moving keeps the views valid; a copy would share the blocks, so there is none.
    LineStore() = default;
    LineStore(LineStore&&) noexcept = default;
    LineStore& operator=(LineStore&&) noexcept = default;
    LineStore(const LineStore&) = delete;
    LineStore& operator=(const LineStore&) = delete;

    void setTag(Tag tag) { m_tag = tag; }
    // A line that is part of the store at once.
    void add(std::string_view line);

    // A calculator's lines wait apart while it walks: commitPending hands them to the store in
    // one step, dropPending discards them (a stopped walk hands over nothing).
    void addPending(std::string_view line);
    void reservePending(std::size_t lines);
    void commitPending();
    void dropPending();

    void Clear();
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // The lines in order; the views stay valid until the store is cleared or destroyed.
    const std::vector<std::string_view>& lines();
    // The tag of each line, in the same order.
    const std::vector<Tag>& tags();

    // A line with its three leading numbers packed so that one comparison orders them (see
    // LineStore.cpp).
    struct KeyedLine {
        std::string_view text;
        std::uint64_t key;
    };
    // Lines in order that share one tag.
    struct Run {
        std::vector<KeyedLine> lines;
        Tag tag = 0;
    };

  private:
    std::string_view keep(std::string_view line);
    void startRun(std::vector<KeyedLine>&& lines);

    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    std::vector<Block> m_blocks;
    std::vector<KeyedLine> m_pending;
    // Lines arrive as runs already in order (a calculator's lines are); reading merges the runs
    // into m_lines once, with no full sort.
    std::vector<Run> m_runs;
    std::vector<std::string_view> m_lines; // in order
    std::vector<Tag> m_tags;               // beside m_lines
    std::size_t m_size = 0;
    Tag m_tag = 0;
};

// Adds each piece of StrT split at Div as one line; empty StrT adds nothing, empty pieces are
// added as empty lines.
void Split2List(std::string_view StrT, std::string_view Div, LineStore& ListBox);

} // namespace darvona
