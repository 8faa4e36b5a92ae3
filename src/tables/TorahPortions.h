#pragma once

#include <string>
#include <string_view>

// The 54 weekly portions of the Torah, by book (1-5) and portion within the book (from 1).
namespace darvona {

struct VersePoint {
    int chapter = 0;
    int verse = 0;
    friend bool operator==(const VersePoint&, const VersePoint&) = default;
};

int PortionCount(int book);
const std::string& PortionName(int book, int portion);
VersePoint PortionStart(int book, int portion);
// Exclusive end: the next portion's first verse, or {99, 99} for the book's last portion.
VersePoint PortionEnd(int book, int portion);

// The weekly portion numbered `number` in reading order (1 בראשית ... 54 וזאת הברכה, the
// numbering of the reading calendar), as its book and its position in the book.
struct BookPortion {
    int book = 0;
    int portion = 0;
    friend bool operator==(const BookPortion&, const BookPortion&) = default;
};
BookPortion PortionInReadingOrder(int number);

// The whole start table ("1.1,6.9,...;1.1,6.2,..."), books separated by ";".
std::string_view PortionStartTable();

} // namespace darvona
