#pragma once

#include <string>
#include <vector>

namespace darvona {

// A collection of books, each a list of chapters with their verse counts: the Torah, the
// Nevi'im or the Ketuvim. Books and chapters are counted from 1; a position outside the table
// throws std::out_of_range.
class BookCollection {
  public:
    BookCollection(std::vector<std::string> names, std::vector<std::vector<int>> verses);

    int bookCount() const;
    const std::string& bookName(int book) const; // as stored, trailing space included
    int chapterCount(int book) const;
    int versesInChapter(int book, int chapter) const;
    int versesInBook(int book) const;

  private:
    std::vector<std::string> m_names;
    std::vector<std::vector<int>> m_verses;
    std::vector<int> m_bookTotals;
};

const BookCollection& TorahBooks();
const BookCollection& NeviimBooks();
const BookCollection& KtuvimBooks();

} // namespace darvona
