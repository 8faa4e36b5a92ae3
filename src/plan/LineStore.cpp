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

// Reads the three leading "|"-ended fields as numbers in one pass. A field's non-digits are
// skipped, and a field too long for any day line stays at the largest value.
SortKey sortKey(std::string_view line) {
    constexpr std::uint64_t cap = 1'000'000'000'000'000'000ULL;
    std::array<std::uint64_t, 3> numbers{};
    std::size_t offset = 0;
    for (auto& number : numbers) {
        for (; offset < line.size() && line[offset] != '|'; ++offset) {
            const char c = line[offset];
            if (c >= '0' && c <= '9')
                number = std::min(cap, number * 10 + static_cast<std::uint64_t>(c - '0'));
        }
        if (offset == line.size())
            return {};
        ++offset;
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

// A run's next line as the merge compares it. Lines of the same day usually differ only in
// their study text, which comes after the dates, so its first bytes are kept as a number that
// settles most comparisons without reading the line again.
struct Head {
    SortKey key;
    std::string_view rest;    // the line after its three numbers
    std::size_t textOffset;   // where the study text starts in rest, after three more fields
    std::uint64_t textPrefix; // the text's first 8 bytes folded, big-endian, zero-padded
    std::size_t run;
    std::size_t pos;
};

std::size_t textOffset(std::string_view rest) {
    std::size_t offset = 0;
    for (int field = 0; field < 3; ++field) {
        const auto bar = rest.find('|', offset);
        if (bar == std::string_view::npos)
            return 0;
        offset = bar + 1;
    }
    return offset;
}

// Two texts whose numbers differ are in the order compareFolded gives them; equal numbers leave
// it open. A text shorter than 8 bytes is padded with zero bytes, which sort first.
std::uint64_t foldedPrefix(std::string_view text) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < text.size() ? foldAscii(text[i]) : 0u);
    return prefix;
}

Head makeHead(std::string_view line, std::size_t run, std::size_t pos) {
    const SortKey key = sortKey(line);
    const auto rest = line.substr(key.restOffset);
    const auto offset = textOffset(rest);
    return {key, rest, offset, foldedPrefix(rest.substr(offset)), run, pos};
}

// The same order as keyedLess, as -1, 0 or 1.
int compareHeads(const Head& a, const Head& b) {
    if (a.key.day != b.key.day)
        return a.key.day < b.key.day ? -1 : 1;
    if (a.key.start != b.key.start)
        return a.key.start < b.key.start ? -1 : 1;
    if (a.key.duration != b.key.duration)
        return a.key.duration < b.key.duration ? -1 : 1;
    // The text prefixes decide only when everything before the texts is the same.
    const auto aDates = a.rest.substr(0, a.textOffset);
    if (aDates != b.rest.substr(0, b.textOffset))
        return compareFolded(a.rest, b.rest);
    if (a.textPrefix != b.textPrefix)
        return a.textPrefix < b.textPrefix ? -1 : 1;
    // Copies of one entry give identical lines, which a plain comparison finds fastest.
    const auto aText = a.rest.substr(a.textOffset);
    const auto bText = b.rest.substr(b.textOffset);
    return aText == bText ? 0 : compareFolded(aText, bText);
}

// Merges runs that are each in order, their tags with them; among equal lines the earlier run
// comes first, so the result is what a stable sort of all lines in arrival order gives. (A
// template only because the store's run type is private to it.)
template <typename Run, typename Tag>
void mergeRuns(std::vector<Run>& runs, std::size_t total, std::vector<std::string>& merged,
               std::vector<Tag>& mergedTags) {
    // The priority queue puts the greatest first, so "comes later" is its order.
    const auto later = [](const Head& a, const Head& b) {
        const int order = compareHeads(a, b);
        return order != 0 ? order > 0 : a.run > b.run;
    };
    std::priority_queue<Head, std::vector<Head>, decltype(later)> heads(later);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (!runs[run].lines.empty())
            heads.push(makeHead(runs[run].lines.front(), run, 0));
    }
    merged.clear();
    mergedTags.clear();
    merged.reserve(total);
    mergedTags.reserve(total);
    while (!heads.empty()) {
        const Head head = heads.top();
        heads.pop();
        auto& run = runs[head.run];
        merged.push_back(std::move(run.lines[head.pos]));
        mergedTags.push_back(run.tags[head.pos]);
        if (head.pos + 1 < run.lines.size())
            heads.push(makeHead(run.lines[head.pos + 1], head.run, head.pos + 1));
    }
}

} // namespace

void LineStore::add(std::string line) {
    if (m_runs.empty() || m_runs.back().lines.empty() || lineLess(line, m_runs.back().lines.back()))
        m_runs.emplace_back();
    m_runs.back().lines.push_back(std::move(line));
    m_runs.back().tags.push_back(m_tag);
    ++m_size;
}

void LineStore::addRun(std::vector<std::string>&& lines) {
    const std::size_t count = lines.size();
    m_runs.push_back(Run{std::move(lines), std::vector<Tag>(count, m_tag)});
}

void LineStore::addLines(std::vector<std::string>&& lines) {
    if (lines.empty())
        return;
    m_size += lines.size();
    // A new run starts wherever a line sorts before the one above it; each key is worked out once.
    std::size_t from = 0;
    SortKey above;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SortKey key = sortKey(lines[i]);
        if (i > 0 && keyedLess(key, lines[i], above, lines[i - 1])) {
            addRun({std::make_move_iterator(lines.begin() + from),
                    std::make_move_iterator(lines.begin() + i)});
            from = i;
        }
        above = key;
    }
    if (from == 0)
        addRun(std::move(lines));
    else
        addRun(
            {std::make_move_iterator(lines.begin() + from), std::make_move_iterator(lines.end())});
    lines.clear();
}

void LineStore::Clear() {
    m_runs.clear();
    m_lines.clear();
    m_tags.clear();
    m_size = 0;
}

const std::vector<std::string>& LineStore::lines() {
    if (m_runs.empty())
        return m_lines;
    if (m_lines.empty() && m_runs.size() == 1) {
        m_lines = std::move(m_runs.front().lines);
        m_tags = std::move(m_runs.front().tags);
    } else {
        // Lines read before come first: they were added before every pending run.
        if (!m_lines.empty())
            m_runs.insert(m_runs.begin(), Run{std::move(m_lines), std::move(m_tags)});
        mergeRuns(m_runs, m_size, m_lines, m_tags);
    }
    m_runs.clear();
    return m_lines;
}

const std::vector<LineStore::Tag>& LineStore::tags() {
    lines();
    return m_tags;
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
