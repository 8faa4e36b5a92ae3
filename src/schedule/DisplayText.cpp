#include "schedule/DisplayText.h"

#include <algorithm>

namespace darvona {

namespace {

unsigned char foldAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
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
    for (const std::string_view piece : m_pieces)
        out += piece;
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
    std::uint64_t prefix = 0;
    int taken = 0;
    for (PieceCursor at(m_pieces); !at.done() && taken < 8; at.advance(1), ++taken)
        prefix = (prefix << 8) | foldAscii(at.run().front());
    return taken == 0 ? 0 : prefix << (8 * (8 - taken));
}

} // namespace darvona
