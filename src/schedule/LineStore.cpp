#include "schedule/LineStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

namespace darvona {

namespace {

// What a line is ordered by first: its three leading numbers; then by the text after them. A
// line that does not start with three "|"-ended fields has the numbers 0 and is ordered by all
// its text.
struct SortKey {
    std::uint64_t day = 0;
    std::uint64_t start = 0;
    std::uint64_t duration = 0;
};

// Reads the three leading "|"-ended fields as numbers in one pass. A field's non-digits are
// skipped, and a field too long for any day line stays at the largest value.
SortKey sortKey(std::string_view line) {
    constexpr std::uint64_t cap = 1'000'000'000'000'000'000ULL;
    // Below this a number can take one more digit and stay below the cap.
    constexpr std::uint64_t roomForADigit = cap / 10;
    std::array<std::uint64_t, 3> numbers{};
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* at = begin;
    for (auto& number : numbers) {
        for (; at != end && *at != '|'; ++at) {
            const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
            if (digit < 10)
                number = number < roomForADigit ? number * 10 + digit : cap;
        }
        if (at == end)
            return {};
        ++at;
    }
    return {numbers[0], numbers[1], numbers[2]};
}

using KeyedLine = LineStore::KeyedLine;
using Run = LineStore::Run;

// Day number in the high 32 bits, start minutes and duration in 16 bits each: two packed keys
// compare as their numbers do. Every line a walk writes fits; a line whose numbers do not
// has kUnpacked and is compared by reading its numbers again.
constexpr std::uint64_t kUnpacked = ~std::uint64_t{0};

std::uint64_t packedKey(const SortKey& key) {
    if (key.day >= 0xFFFF'FFFF || key.start > 0xFFFF || key.duration > 0xFFFF)
        return kUnpacked;
    return key.day << 32 | key.start << 16 | key.duration;
}

KeyedLine keyed(std::string_view line) {
    return {line, packedKey(sortKey(line))};
}

// Where the text after the first three fields starts; 0 when there are fewer. Fields are short,
// so a plain scan finds each "|" sooner than a library search per field.
std::size_t restOffset(std::string_view line) {
    int bars = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '|' && ++bars == 3)
            return i + 1;
    }
    return 0;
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

// -1, 0 or 1 as a's numbers come before, with or after b's; 0 also when their rests must
// decide.
int compareNumbers(const KeyedLine& a, const KeyedLine& b) {
    if (a.key != kUnpacked && b.key != kUnpacked)
        return a.key == b.key ? 0 : (a.key < b.key ? -1 : 1);
    const SortKey x = sortKey(a.text);
    const SortKey y = sortKey(b.text);
    if (x.day != y.day)
        return x.day < y.day ? -1 : 1;
    if (x.start != y.start)
        return x.start < y.start ? -1 : 1;
    if (x.duration != y.duration)
        return x.duration < y.duration ? -1 : 1;
    return 0;
}

bool lineLess(const KeyedLine& a, const KeyedLine& b) {
    if (const int order = compareNumbers(a, b); order != 0)
        return order < 0;
    return compareFolded(a.text.substr(restOffset(a.text)), b.text.substr(restOffset(b.text))) < 0;
}

// A run's next line as the merge compares it. Lines of the same day usually differ only in
// their study text, which comes after the dates, so its first bytes are kept as a number that
// settles most comparisons without reading the line again.
struct Head {
    KeyedLine line;
    std::string_view rest;    // the line after its three numbers
    std::size_t textOffset;   // where the study text starts in rest, after three more fields
    std::uint64_t textPrefix; // the text's first 8 bytes folded, big-endian, zero-padded
    std::size_t pos;          // in its run
};

// Two texts whose numbers differ are in the order compareFolded gives them; equal numbers leave
// it open. A text shorter than 8 bytes is padded with zero bytes, which sort first.
std::uint64_t foldedPrefix(std::string_view text) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < text.size() ? foldAscii(text[i]) : 0u);
    return prefix;
}

Head makeHead(const KeyedLine& line, std::size_t pos) {
    const auto rest = line.text.substr(restOffset(line.text));
    const auto offset = restOffset(rest); // the study text follows three more fields
    return {line, rest, offset, foldedPrefix(rest.substr(offset)), pos};
}

// The same order as lineLess, as -1, 0 or 1.
int compareHeads(const Head& a, const Head& b) {
    if (const int order = compareNumbers(a.line, b.line); order != 0)
        return order;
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
// comes first, so the result is what a stable sort of all lines in arrival order gives. The
// runs' next lines sit in a binary heap of run numbers, the first line on top; taking it puts
// its run's following line in its place and lets that sink to where it belongs.
void mergeRuns(const std::vector<Run>& runs, std::size_t total,
               std::vector<std::string_view>& merged, std::vector<LineStore::Tag>& mergedTags) {
    std::vector<Head> heads(runs.size());
    std::vector<std::size_t> heap;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (!runs[run].lines.empty()) {
            heads[run] = makeHead(runs[run].lines.front(), 0);
            heap.push_back(run);
        }
    }
    const auto before = [&heads](std::size_t a, std::size_t b) {
        const int order = compareHeads(heads[a], heads[b]);
        return order != 0 ? order < 0 : a < b;
    };
    const auto later = [&before](std::size_t a, std::size_t b) { return before(b, a); };
    std::make_heap(heap.begin(), heap.end(), later);
    merged.clear();
    mergedTags.clear();
    merged.reserve(total);
    mergedTags.reserve(total);
    while (!heap.empty()) {
        const std::size_t run = heap.front();
        const auto& lines = runs[run].lines;
        Head& head = heads[run];
        merged.push_back(head.line.text);
        mergedTags.push_back(runs[run].tag);
        if (head.pos + 1 == lines.size()) {
            std::pop_heap(heap.begin(), heap.end(), later);
            heap.pop_back();
            continue;
        }
        head = makeHead(lines[head.pos + 1], head.pos + 1);
        for (std::size_t at = 0;;) {
            std::size_t first = at;
            for (const std::size_t child : {2 * at + 1, 2 * at + 2}) {
                if (child < heap.size() && before(heap[child], heap[first]))
                    first = child;
            }
            if (first == at)
                break;
            std::swap(heap[at], heap[first]);
            at = first;
        }
    }
}

} // namespace

// Blocks start small, for the many stores of one or two entries, and grow to a size whose
// spare end is a small part of a long plan.
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kLargestBlock = 1024 * 1024;

std::string_view LineStore::keep(std::string_view line) {
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < line.size()) {
        const std::size_t grown =
            m_blocks.empty() ? kFirstBlock : std::min(2 * m_blocks.back().size, kLargestBlock);
        const std::size_t size = std::max(grown, line.size());
        m_blocks.push_back({std::make_unique_for_overwrite<char[]>(size), size, 0});
    }
    Block& block = m_blocks.back();
    char* const text = block.bytes.get() + block.used;
    std::copy(line.begin(), line.end(), text);
    block.used += line.size();
    return {text, line.size()};
}

void LineStore::add(std::string_view line) {
    addPending(line);
    commitPending();
}

void LineStore::addPending(std::string_view line) {
    m_pending.push_back(keyed(keep(line)));
}

void LineStore::reservePending(std::size_t lines) {
    m_pending.reserve(m_pending.size() + lines);
}

void LineStore::startRun(std::vector<KeyedLine>&& lines) {
    m_runs.push_back({std::move(lines), m_tag});
}

void LineStore::commitPending() {
    if (m_pending.empty())
        return;
    m_size += m_pending.size();
    // The lines continue the last run while they are in order after it and share its tag; a
    // new run starts wherever a line sorts before the one above it.
    Run* run = m_runs.empty() || m_runs.back().tag != m_tag ? nullptr : &m_runs.back();
    const KeyedLine* above = run == nullptr ? nullptr : &run->lines.back();
    std::size_t from = 0;
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (above == nullptr || lineLess(m_pending[i], *above)) {
            if (run != nullptr)
                run->lines.insert(run->lines.end(), m_pending.begin() + from,
                                  m_pending.begin() + i);
            from = i;
            startRun({});
            run = &m_runs.back();
        }
        above = &m_pending[i];
    }
    if (from == 0 && run->lines.empty())
        run->lines = std::move(m_pending);
    else
        run->lines.insert(run->lines.end(), m_pending.begin() + from, m_pending.end());
    m_pending.clear();
}

void LineStore::dropPending() {
    // Their text stays in the blocks: a stop ends the run, whose store is then dropped.
    m_pending.clear();
}

void LineStore::Clear() {
    m_blocks.clear();
    m_pending.clear();
    m_runs.clear();
    m_lines.clear();
    m_tags.clear();
    m_size = 0;
}

const std::vector<std::string_view>& LineStore::lines() {
    if (m_runs.empty())
        return m_lines;
    if (m_lines.empty() && m_runs.size() == 1) {
        const Run& run = m_runs.front();
        m_lines.reserve(run.lines.size());
        for (const KeyedLine& line : run.lines)
            m_lines.push_back(line.text);
        m_tags.assign(run.lines.size(), run.tag);
    } else {
        // Lines read before come first: they were added before every pending run. Each stretch
        // of one tag among them is a run of its own.
        std::vector<Run> read;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (i == 0 || m_tags[i] != m_tags[i - 1])
                read.push_back({{}, m_tags[i]});
            read.back().lines.push_back(keyed(m_lines[i]));
        }
        m_runs.insert(m_runs.begin(), std::make_move_iterator(read.begin()),
                      std::make_move_iterator(read.end()));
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
        ListBox.add(StrT);
        return;
    }
    std::size_t from = 0;
    while (true) {
        const auto found = StrT.find(Div, from);
        if (found == std::string_view::npos) {
            ListBox.add(StrT.substr(from));
            return;
        }
        ListBox.add(StrT.substr(from, found - from));
        from = found + Div.size();
    }
}

} // namespace darvona
