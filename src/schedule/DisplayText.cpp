#include "schedule/DisplayText.h"

#include <algorithm>

namespace darvona {

namespace {

unsigned char foldAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

// foldAscii on each of eight bytes at once. In each byte's low seven bits, adding 0x80 - 'A'
// sets the high bit from 'A' on and adding 0x80 - 'Z' - 1 from past 'Z', with no carry into the
// next byte; a letter so found, in a byte whose own high bit is clear, gains 0x20.
std::uint64_t foldAsciiBytes(std::uint64_t bytes) {
    constexpr std::uint64_t kEach = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = kEach * 0x80;
    const std::uint64_t low = bytes & ~kHighBits;
    const std::uint64_t fromA = low + kEach * (0x80 - 'A');
    const std::uint64_t pastZ = low + kEach * (0x80 - 'Z' - 1);
    const std::uint64_t letters = fromA & ~pastZ & ~bytes & kHighBits;
    return bytes | (letters >> 2);
}

// Walks the bytes of a text held in pieces.
class PieceCursor {
  public:
    explicit PieceCursor(const std::array<std::string_view, 3>& pieces) : m_pieces(pieces) {
        skipEmpty();
    }
    bool done() const { return m_piece == m_pieces.size(); }
    // The rest of the current piece.
    std::string_view run() const { return m_pieces[m_piece].substr(m_at); }
    void advance(std::size_t bytes) {
        m_at += bytes;
        skipEmpty();
    }

  private:
    void skipEmpty() {
        while (m_piece < m_pieces.size() && m_at == m_pieces[m_piece].size()) {
            ++m_piece;
            m_at = 0;
        }
    }

    const std::array<std::string_view, 3>& m_pieces;
    std::size_t m_piece = 0;
    std::size_t m_at = 0;
};

} // namespace

DisplayText::DisplayText(const ScheduleLine& line, bool withLabel)
    : m_pieces{withLabel ? line.label : std::string_view{},
               line.kind == LineKind::Review ? kReviewWord : std::string_view{}, line.text} {}

void DisplayText::appendTo(std::string& out) const {
    for (const std::string_view piece : m_pieces) {
        if (!piece.empty())
            out += piece;
    }
}

int compareFolded(const DisplayText& a, const DisplayText& b) {
    PieceCursor x(a.m_pieces);
    PieceCursor y(b.m_pieces);
    while (!x.done() && !y.done()) {
        const std::string_view p = x.run();
        const std::string_view q = y.run();
        const std::size_t common = std::min(p.size(), q.size());
        for (std::size_t i = 0; i < common; ++i) {
            const auto c = foldAscii(p[i]);
            const auto d = foldAscii(q[i]);
            if (c != d)
                return c < d ? -1 : 1;
        }
        x.advance(common);
        y.advance(common);
    }
    if (x.done() == y.done())
        return 0;
    return x.done() ? -1 : 1;
}

std::uint64_t DisplayText::foldedPrefix() const {
    constexpr int kBytes = sizeof(std::uint64_t);
    std::uint64_t prefix = 0;
    int taken = 0;
    for (const std::string_view piece : m_pieces) {
        for (std::size_t i = 0; i < piece.size() && taken < kBytes; ++i, ++taken)
            prefix = prefix << 8 | static_cast<unsigned char>(piece[i]);
    }
    for (; taken < kBytes; ++taken)
        prefix <<= 8;
    return foldAsciiBytes(prefix);
}

} // namespace darvona
