/*
 * Keeps book names beside per-chapter verse counts and answers 1-based book and chapter lookups,
 * each turned into a vector index through tableIndex; book totals are summed once in the
 * constructor.
 */
#include "tables/BookCollection.h"

#include "tables/TableText.h"

#include <numeric>
#include <stdexcept>

namespace darvona {

BookCollection::BookCollection(std::vector<std::string> names, std::vector<std::vector<int>> verses)
    : m_names(std::move(names)), m_verses(std::move(verses)) {
    // Names and verse lists are parallel by position, so a count mismatch is refused before any
    // total is built.
    if (m_names.size() != m_verses.size())
        throw std::invalid_argument("book names and verse lists differ in number");
    // Book totals are summed once here: the verse walks ask for them on every step.
    for (const std::vector<int>& chapters : m_verses)
        m_bookTotals.push_back(std::accumulate(chapters.begin(), chapters.end(), 0));
}

int BookCollection::bookCount() const {
    return static_cast<int>(m_names.size());
}

const std::string& BookCollection::bookName(int book) const {
    return m_names[tableIndex(book, m_names.size(), "book")];
}

int BookCollection::chapterCount(int book) const {
    return static_cast<int>(m_verses[tableIndex(book, m_verses.size(), "book")].size());
}

int BookCollection::versesInChapter(int book, int chapter) const {
    const std::vector<int>& chapters = m_verses[tableIndex(book, m_verses.size(), "book")];
    // The chapter is bounded by this book's own chapter list, not by a shared maximum.
    return chapters[tableIndex(chapter, chapters.size(), "chapter")];
}

int BookCollection::versesInBook(int book) const {
    return m_bookTotals[tableIndex(book, m_bookTotals.size(), "book")];
}

} // namespace darvona
