/*
 * Parses two compiled-in text tables, portion names and first verses, split at ';' into books and
 * at ',' into portions, into one shared Portions value on first use. The public lookups index that
 * value through tableIndex, so both tables must list the same books with the same portion counts
 * in the same order. PortionEnd takes a portion's end from the next portion's start.
 * PortionInReadingOrder maps a running number over all books to a book and a position by summing
 * the per-book counts of the start table.
 */
#include "tables/TorahPortions.h"

#include "tables/TableText.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace darvona {
namespace {

// One list per book; portions often read together are separate entries.
constexpr std::string_view kPortionNames =
    "בראשית,נח,לך לך,וירא,חיי שרה,תולדות,ויצא,וישלח,וישב,מקץ,ויגש,ויחי;"
    "שמות,וארא,בא,בשלח,יתרו,משפטים,תרומה,תצוה,כי תשא,ויקהל,פקודי;"
    "ויקרא,צו,שמיני,תזריע,מצורע,אחרי מות,קדשים,אמור,בהר,בחקתי;"
    "במדבר,נשא,בהעלותך,שלח,קרח,חקת,בלק,פנחס,מטות,מסעי;"
    "דברים,ואתחנן,עקב,ראה,שופטים,כי תצא,כי תבא,נצבים,וילך,האזינו,וזאת הברכה";

// Parallel to the names: the first verse of every portion, as chapter "." verse.
constexpr std::string_view kPortionStarts =
    "1.1,6.9,12.1,18.1,23.1,25.19,28.10,32.4,37.1,41.1,44.18,47.28;"
    "1.1,6.2,10.1,13.17,18.1,21.1,25.1,27.20,30.11,35.1,38.21;"
    "1.1,6.1,9.1,12.1,14.1,16.1,19.1,21.1,25.1,26.3;"
    "1.1,4.21,8.1,13.1,16.1,19.1,22.2,25.10,30.2,33.1;"
    "1.1,3.23,7.12,11.26,16.18,21.10,26.1,29.9,31.1,32.1,33.1";

// Read by the Torah walk as "up to the end of the book".
constexpr VersePoint kEndOfBook{99, 99};

// Outer vectors are books in table order and inner ones are portions; names and starts stay
// parallel entry for entry.
struct Portions {
    std::vector<std::vector<std::string>> names;
    std::vector<std::vector<VersePoint>> starts;
};

// Splits "chapter.verse" at the first dot, so "25.19" gives chapter 25 and verse 19; with no dot
// the whole item is the chapter and the verse is read from empty text.
VersePoint readVersePoint(std::string_view item) {
    const std::size_t dot = item.find('.');
    return {
        readTableNumber(item.substr(0, dot)),
        readTableNumber(dot == std::string_view::npos ? std::string_view{} : item.substr(dot + 1))};
}

const Portions& portions() {
    // The function-local static is built once, on the first call, with initialization the language
    // makes thread-safe; later calls return the same table.
    static const Portions table = [] {
        Portions loaded;
        for (std::string_view book : splitTableText(kPortionNames, ';'))
            loaded.names.push_back(readNameList(book));
        for (std::string_view book : splitTableText(kPortionStarts, ';')) {
            std::vector<VersePoint>& starts = loaded.starts.emplace_back();
            for (std::string_view item : splitTableText(book, ','))
                starts.push_back(readVersePoint(item));
        }
        return loaded;
    }();
    return table;
}

const std::vector<VersePoint>& bookStarts(int book) {
    const auto& starts = portions().starts;
    return starts[tableIndex(book, starts.size(), "Torah book")];
}

} // namespace

int PortionCount(int book) {
    return static_cast<int>(bookStarts(book).size());
}

const std::string& PortionName(int book, int portion) {
    const auto& names = portions().names;
    const std::vector<std::string>& bookNames = names[tableIndex(book, names.size(), "Torah book")];
    return bookNames[tableIndex(portion, bookNames.size(), "Torah portion")];
}

VersePoint PortionStart(int book, int portion) {
    const std::vector<VersePoint>& starts = bookStarts(book);
    return starts[tableIndex(portion, starts.size(), "Torah portion")];
}

VersePoint PortionEnd(int book, int portion) {
    const std::vector<VersePoint>& starts = bookStarts(book);
    const std::size_t index = tableIndex(portion, starts.size(), "Torah portion");
    // The end is exclusive: it is the entry after the portion's own start, so in the first book
    // the portion starting at 1.1 ends at 6.9, and the book's last portion gets kEndOfBook.
    return index + 1 < starts.size() ? starts[index + 1] : kEndOfBook;
}

BookPortion PortionInReadingOrder(int number) {
    const auto& starts = portions().starts;
    int before = 0;
    // The books hold 12, 11, 10, 10 and 11 portions, 54 in all; number 30 passes the running
    // totals 12 and 23, falls in the third book and gives portion 30 - 23 = 7.
    for (std::size_t book = 0; book < starts.size(); ++book) {
        const int count = static_cast<int>(starts[book].size());
        if (number > before && number <= before + count)
            return {static_cast<int>(book) + 1, number - before};
        before += count;
    }
    // Reached for 0, negatives and anything past the total, which the message names as the upper
    // bound.
    throw std::out_of_range("weekly portion " + std::to_string(number) + " is outside 1-" +
                            std::to_string(before));
}

std::string_view PortionStartTable() {
    return kPortionStarts;
}

} // namespace darvona
