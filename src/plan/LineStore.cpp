#include "plan/LineStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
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

} // namespace

void LineStore::add(std::string line) {
    if (m_sorted && !m_lines.empty() && lineLess(line, m_lines.back()))
        m_sorted = false;
    m_lines.push_back(std::move(line));
}

void LineStore::addLines(std::vector<std::string>&& lines) {
    if (m_sorted && !lines.empty()) {
        const bool follows = m_lines.empty() || !lineLess(lines.front(), m_lines.back());
        m_sorted = follows && std::is_sorted(lines.begin(), lines.end(),
                                             [](const std::string& a, const std::string& b) {
                                                 return lineLess(a, b);
                                             });
    }
    m_lines.insert(m_lines.end(), std::make_move_iterator(lines.begin()),
                   std::make_move_iterator(lines.end()));
    lines.clear();
}

void LineStore::Clear() {
    m_lines.clear();
    m_sorted = true;
}

const std::vector<std::string>& LineStore::lines() {
    if (m_sorted)
        return m_lines;
    // Sort positions with their keys taken once, then move the lines into that order.
    struct Entry {
        SortKey key;
        std::size_t index;
    };
    std::vector<Entry> order(m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        order[i] = {sortKey(m_lines[i]), i};
    std::stable_sort(order.begin(), order.end(), [this](const Entry& a, const Entry& b) {
        return keyedLess(a.key, m_lines[a.index], b.key, m_lines[b.index]);
    });
    std::vector<std::string> sorted;
    sorted.reserve(m_lines.size());
    for (const auto& entry : order)
        sorted.push_back(std::move(m_lines[entry.index]));
    m_lines = std::move(sorted);
    m_sorted = true;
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
