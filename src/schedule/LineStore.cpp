#include "schedule/LineStore.h"

#include "schedule/DisplayText.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace darvona {

namespace {

using StoredLine = LineStore::StoredLine;
using Run = LineStore::Run;

// Day in the high 32 bits, start minutes and duration in 16 bits each: two keys compare as
// their numbers do.
std::uint64_t timeKey(std::int32_t day, std::int16_t start, std::int16_t duration) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(day)) << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(start)) << 16 |
           static_cast<std::uint16_t>(duration);
}

std::uint64_t timeKey(const StoredLine& line) {
    return timeKey(line.day, line.startMinutes, line.durationMinutes);
}

// How a line's kind and text are kept in the blocks: the kind's byte, the text's length in one
// byte, then the text. A text of kLongText bytes or more has kLongText as its length byte, then
// its length in the four bytes of a std::uint32_t.
constexpr unsigned char kLongText = 0xFF;
constexpr std::size_t kShortHead = 2;
constexpr std::size_t kLongHead = kShortHead + sizeof(std::uint32_t);

struct KeptText {
    LineKind kind;
    std::string_view text;
};

KeptText readKept(const char* kept) {
    const auto kind = static_cast<LineKind>(kept[0]);
    const auto shortSize = static_cast<unsigned char>(kept[1]);
    if (shortSize != kLongText)
        return {kind, {kept + kShortHead, shortSize}};
    std::uint32_t size = 0;
    std::memcpy(&size, kept + kShortHead, sizeof size);
    return {kind, {kept + kLongHead, size}};
}

ScheduleLine wholeLine(const StoredLine& line, const Run& run) {
    const KeptText kept = readKept(line.kept);
    return {line.day,  line.startMinutes, line.durationMinutes, kept.kind, run.row, run.entry,
            run.label, kept.text};
}

// -1, 0 or 1 as line a comes before, with or after line b; both of one walk, so their labels
// are the same and left out.
int compareInWalk(const ScheduleLine& a, const ScheduleLine& b) {
    const auto x = timeKey(a.day, a.startMinutes, a.durationMinutes);
    const auto y = timeKey(b.day, b.startMinutes, b.durationMinutes);
    if (x != y)
        return x < y ? -1 : 1;
    return compareFolded(DisplayText(a, false), DisplayText(b, false));
}

// A run's next line as the merge compares it. Lines of one day and time usually differ early
// in their texts, so the texts' first bytes are kept as a number that settles most comparisons
// without reading the texts.
struct Head {
    std::uint64_t key;
    std::uint64_t textPrefix;
    ScheduleLine line;
    std::size_t pos; // in its run
};

Head makeHead(const Run& run, std::size_t pos, bool withLabels) {
    const StoredLine& stored = run.lines[pos];
    const ScheduleLine line = wholeLine(stored, run);
    return {timeKey(stored), DisplayText(line, withLabels).foldedPrefix(), line, pos};
}

int compareHeads(const Head& a, const Head& b, bool withLabels) {
    if (a.key != b.key)
        return a.key < b.key ? -1 : 1;
    if (a.textPrefix != b.textPrefix)
        return a.textPrefix < b.textPrefix ? -1 : 1;
    return compareFolded(DisplayText(a.line, withLabels), DisplayText(b.line, withLabels));
}

} // namespace

ScheduleLine LineStore::Run::line(const StoredLine& stored) const {
    return wholeLine(stored, *this);
}

ScheduleLine LineStore::Run::line(std::size_t at) const {
    return wholeLine(lines[at], *this);
}

// The line a pending line must not sort before to go on in its run: the pending line above it,
// or the run's last line.
ScheduleLine LineStore::above(std::size_t i, std::size_t from, const Run& run) const {
    return i > from ? run.line(m_pending[i - 1]) : run.line(run.lines.size() - 1);
}

ScheduleLine LineStore::Ordered::operator[](std::size_t at) const {
    if (m_places.empty())
        return m_runs->front().line(at);
    const Place place = m_places[at];
    return (*m_runs)[place.run].line(place.line);
}

// Blocks start small, for the many stores of one or two entries, and grow to a size whose
// spare end is a small part of a long plan.
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kLargestBlock = 1024 * 1024;

char* LineStore::room(std::size_t bytes) {
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < bytes) {
        const std::size_t grown =
            m_blocks.empty() ? kFirstBlock : std::min(2 * m_blocks.back().size, kLargestBlock);
        const std::size_t size = std::max(grown, bytes);
        m_blocks.push_back({std::make_unique_for_overwrite<char[]>(size), size, 0});
    }
    Block& block = m_blocks.back();
    char* const at = block.bytes.get() + block.used;
    block.used += bytes;
    return at;
}

std::string_view LineStore::keep(std::string_view text) {
    char* const bytes = room(text.size());
    std::copy(text.begin(), text.end(), bytes);
    return {bytes, text.size()};
}

const char* LineStore::keepKindAndText(LineKind kind, std::string_view text) {
    const bool isShort = text.size() < kLongText;
    char* const kept = room((isShort ? kShortHead : kLongHead) + text.size());
    kept[0] = static_cast<char>(kind);
    char* at = kept + kShortHead;
    if (isShort) {
        kept[1] = static_cast<char>(text.size());
    } else {
        kept[1] = static_cast<char>(kLongText);
        const auto size = static_cast<std::uint32_t>(text.size());
        std::memcpy(at, &size, sizeof size);
        at += sizeof size;
    }
    std::copy(text.begin(), text.end(), at);
    return kept;
}

void LineStore::setEntry(std::uint64_t identity, std::int32_t row) {
    m_entry = identity;
    m_row = row;
}

void LineStore::addPending(const ScheduleLine& line) {
    const char* const kept = keepKindAndText(line.kind, line.text);
    // Labels are mostly the calculators' constants, but the store keeps its own copy.
    if (line.label != m_pendingLabel)
        m_pendingLabel = keep(line.label);
    m_pending.push_back({kept, line.day, line.startMinutes, line.durationMinutes});
}

void LineStore::add(const ScheduleLine& line) {
    addPending(line);
    commitPending();
}

void LineStore::reservePending(std::size_t lines) {
    m_pending.reserve(m_pending.size() + lines);
}

void LineStore::commitPending() {
    if (m_pending.empty())
        return;
    m_size += m_pending.size();
    m_ordered.m_valid = false;
    // The lines continue the last run while they are in order after it and come from its
    // entry; a new run starts wherever a line sorts before the one above it.
    const auto sameEntry = [this](const Run& run) {
        return run.entry == m_entry && run.row == m_row && run.label == m_pendingLabel;
    };
    Run* run = m_runs.empty() || !sameEntry(m_runs.back()) ? nullptr : &m_runs.back();
    std::size_t from = 0;
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (run == nullptr || compareInWalk(run->line(m_pending[i]), above(i, from, *run)) < 0) {
            if (run != nullptr)
                run->lines.insert(run->lines.end(), m_pending.begin() + from,
                                  m_pending.begin() + i);
            from = i;
            m_runs.push_back({{}, m_entry, m_row, m_pendingLabel});
            run = &m_runs.back();
        }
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
    m_ordered = Ordered{};
    m_pendingLabel = {};
    m_size = 0;
}

const LineStore::Ordered& LineStore::ordered(bool withLabels) {
    m_ordered.m_runs = &m_runs;
    if (!m_ordered.m_valid || m_ordered.m_withLabels != withLabels)
        merge(withLabels);
    return m_ordered;
}

// Merges the runs, each in order, into one order; among equal lines the earlier run comes
// first, so the result is what a stable sort of all lines in arrival order gives. The runs' next
// lines sit in a binary heap of run numbers, the first line on top; taking it puts its run's
// following line in its place and lets that sink to where it belongs.
void LineStore::merge(bool withLabels) {
    m_ordered.m_withLabels = withLabels;
    m_ordered.m_valid = true;
    m_ordered.m_places.clear();
    if (m_runs.size() <= 1)
        return;
    std::vector<Head> heads(m_runs.size());
    std::vector<std::uint32_t> heap;
    for (std::size_t run = 0; run < m_runs.size(); ++run) {
        if (!m_runs[run].lines.empty()) {
            heads[run] = makeHead(m_runs[run], 0, withLabels);
            heap.push_back(static_cast<std::uint32_t>(run));
        }
    }
    const auto before = [&heads, withLabels](std::uint32_t a, std::uint32_t b) {
        const int order = compareHeads(heads[a], heads[b], withLabels);
        return order != 0 ? order < 0 : a < b;
    };
    const auto later = [&before](std::uint32_t a, std::uint32_t b) { return before(b, a); };
    std::make_heap(heap.begin(), heap.end(), later);
    std::vector<Ordered::Place>& places = m_ordered.m_places;
    places.reserve(m_size);
    while (!heap.empty()) {
        const std::uint32_t run = heap.front();
        const Run& lines = m_runs[run];
        Head& head = heads[run];
        places.push_back({run, static_cast<std::uint32_t>(head.pos)});
        if (head.pos + 1 == lines.lines.size()) {
            std::pop_heap(heap.begin(), heap.end(), later);
            heap.pop_back();
            continue;
        }
        head = makeHead(lines, head.pos + 1, withLabels);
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

} // namespace darvona
