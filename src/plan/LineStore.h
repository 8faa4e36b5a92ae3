#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
class LineStore {
  public:
    using Tag = std::uint64_t;

    void setTag(Tag tag) { m_tag = tag; }
    void add(std::string line);
    // Takes over a calculator's lines in one step.
    void addLines(std::vector<std::string>&& lines);
    void Clear();
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // The lines in order.
    const std::vector<std::string>& lines();
    // The tag of each line, in the same order.
    const std::vector<Tag>& tags();

  private:
    struct Run {
        std::vector<std::string> lines;
        std::vector<Tag> tags;
    };
    void addRun(std::vector<std::string>&& lines);

    // Lines arrive as runs already in order (a calculator's lines are); reading merges the runs
    // into m_lines once, with no full sort and no growing of one big array.
    std::vector<Run> m_runs;
    std::vector<std::string> m_lines; // in order
    std::vector<Tag> m_tags;          // beside m_lines
    std::size_t m_size = 0;
    Tag m_tag = 0;
};

// Adds each piece of StrT split at Div as one line; empty StrT adds nothing, empty pieces are
// added as empty lines.
void Split2List(std::string_view StrT, std::string_view Div, LineStore& ListBox);

} // namespace darvona
