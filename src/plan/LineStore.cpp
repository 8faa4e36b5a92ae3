#include "plan/LineStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <queue>
#include <string_view>

namespace darvona {

namespace {

// What a line is ordered by: its three leading numbers and the text after them. A line that
// does not start with three "|"-ended fields has the numbers 0 and is ordered by all its text.
struct SortKey {
    std::uint64_t day = 0;
    std::uint64_t start = 0;
    std::uint64_t duration = 0;
    std::size_t restOffset = 0;
};

// The value of a field's digits; a field too long for any day line stays at the largest value.
std::uint64_t fieldValue(std::string_view field) {
    constexpr std::uint64_t cap = 1'000'000'000'000'000'000ULL;
    std::uint64_t value = 0;
    for (const char c : field) {
        if (c >= '0' && c <= '9')
            value = std::min(cap, value * 10 + static_cast<std::uint64_t>(c - '0'));
    }
    return value;
}

SortKey sortKey(std::string_view line) {
    std::array<std::uint64_t, 3> numbers{};
    std::size_t offset = 0;
    for (auto& number : numbers) {
        const auto bar = line.find('|', offset);
        if (bar == std::string_view::npos)
            return {};
        number = fieldValue(line.substr(offset, bar - offset));
        offset = bar + 1;
    }
    return {numbers[0], numbers[1], numbers[2], offset};
}

unsigned char foldAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

// Byte order with ASCII letters folded to lower case; Hebrew text compares by its UTF-8 bytes.
int compareFolded(std::string_view a, std::string_view b) {
    const auto common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = foldAscii(a[i]);
        const auto y = foldAscii(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool keyedLess(const SortKey& ka, std::string_view a, const SortKey& kb, std::string_view b) {
    if (ka.day != kb.day)
        return ka.day < kb.day;
    if (ka.start != kb.start)
        return ka.start < kb.start;
    if (ka.duration != kb.duration)
        return ka.duration < kb.duration;
    return compareFolded(a.substr(ka.restOffset), b.substr(kb.restOffset)) < 0;
}

bool lineLess(std::string_view a, std::string_view b) {
    return keyedLess(sortKey(a), a, sortKey(b), b);
}

// Merges runs that are each in order; among equal lines the earlier run comes first, so the
// result is what a stable sort of all lines in arrival order gives.
std::vector<std::string> mergeRuns(std::vector<std::vector<std::string>>& runs, std::size_t total) {
    struct Head {
        SortKey key;
        std::size_t run;
        std::size_t pos;
    };
    const auto line = [&runs](const Head& head) -> std::string_view {
        return runs[head.run][head.pos];
    };
    // The priority queue puts the greatest first, so "comes later" is its order.
    const auto later = [&line](const Head& a, const Head& b) {
        if (keyedLess(b.key, line(b), a.key, line(a)))
            return true;
        if (keyedLess(a.key, line(a), b.key, line(b)))
            return false;
        return a.run > b.run;
    };
    std::priority_queue<Head, std::vector<Head>, decltype(later)> heads(later);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (!runs[run].empty())
            heads.push({sortKey(runs[run].front()), run, 0});
    }
    std::vector<std::string> merged;
    merged.reserve(total);
    while (!heads.empty()) {
        Head head = heads.top();
        heads.pop();
        auto& run = runs[head.run];
        merged.push_back(std::move(run[head.pos]));
        if (++head.pos < run.size()) {
            head.key = sortKey(run[head.pos]);
            heads.push(head);
        }
    }
    return merged;
}

} // namespace

void LineStore::add(std::string line) {
    if (m_runs.empty() || m_runs.back().empty() || lineLess(line, m_runs.back().back()))
        m_runs.emplace_back();
    m_runs.back().push_back(std::move(line));
    ++m_size;
}

void LineStore::addLines(std::vector<std::string>&& lines) {
    m_size += lines.size();
    const auto outOfOrder = [](const std::string& a, const std::string& b) {
        return lineLess(b, a);
    };
    auto from = lines.begin();
    while (from != lines.end()) {
        auto to = std::adjacent_find(from, lines.end(), outOfOrder);
        if (to != lines.end())
            ++to;
        if (from == lines.begin() && to == lines.end()) {
            m_runs.push_back(std::move(lines));
            break;
        }
        m_runs.emplace_back(std::make_move_iterator(from), std::make_move_iterator(to));
        from = to;
    }
    lines.clear();
}

void LineStore::Clear() {
    m_runs.clear();
    m_lines.clear();
    m_size = 0;
}

const std::vector<std::string>& LineStore::lines() {
    if (m_runs.empty())
        return m_lines;
    if (m_lines.empty() && m_runs.size() == 1) {
        m_lines = std::move(m_runs.front());
    } else {
        // Lines read before come first: they were added before every pending run.
        if (!m_lines.empty())
            m_runs.insert(m_runs.begin(), std::move(m_lines));
        m_lines = mergeRuns(m_runs, m_size);
    }
    m_runs.clear();
    return m_lines;
}

void Split2List(std::string_view StrT, std::string_view Div, LineStore& ListBox) {
    if (StrT.empty())
        return;
    if (Div.empty()) {
        ListBox.add(std::string(StrT));
        return;
    }
    std::size_t from = 0;
    while (true) {
        const auto found = StrT.find(Div, from);
        if (found == std::string_view::npos) {
            ListBox.add(std::string(StrT.substr(from)));
            return;
        }
        ListBox.add(std::string(StrT.substr(from, found - from)));
        from = found + Div.size();
    }
}

} // namespace darvona
