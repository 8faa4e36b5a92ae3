/*
 * Builds the text of the Mishna overview: a heading with the grand totals of tractates, chapters
 * and mishnayot, then one block per order. Each block holds the order's tractate names, its totals
 * and a line per tractate. An order's chapter data comes as one list of mishna counts per
 * tractate, paired by position with the tractate names. A tractate's chapter count is therefore
 * its list's length, and its mishnayot are the list's sum. Every line ends in CR LF.
 */
#include "calculators/Calculators.h"

#include "calendar/HebrewNumerals.h"
#include "tables/MishnaTables.h"
#include "tables/TableText.h"

#include <numeric>
#include <vector>

// The overview is built from the orders' own name and chapter texts rather than from the summary
// tables, so that its counts are those of the chapters the calculators walk.
namespace darvona {
namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string numeral(int number) {
    return Gimatriya(number, true);
}

// Above a thousand the count is written in two numerals, as "ד' אלפים ו-קפ"ח".
std::string writtenCount(int count) {
    // A count of exactly 1000 or less stays one numeral, while 4187 becomes numeral(4), then "
    // אלפים ו-", then numeral(187).
    if (count > 1000)
        return numeral(count / 1000) + " אלפים ו-" + numeral(count % 1000);
    return numeral(count);
}

struct Totals {
    int tractates = 0;
    int chapters = 0;
    int mishnayot = 0;
};

std::string tractateLine(const std::string& name, const std::vector<int>& chapters) {
    const int mishnayot = std::accumulate(chapters.begin(), chapters.end(), 0);
    return "מסכת " + name + " ובה " + numeral(static_cast<int>(chapters.size())) + " פרקים " +
           numeral(mishnayot) + " משניות" + ".  " + std::string(kCrLf);
}

std::string orderBlock(int order, Totals& grand) {
    const std::string namesText = OrderTractates(order, true);
    const std::vector<std::string> names = readNameList(namesText);
    const std::vector<std::vector<int>> chapterLists =
        readNumberLists(OrderTractates(order, false));
    Totals totals;
    std::string lines;
    for (std::size_t t = 0; t < names.size(); ++t) {
        // at() throws std::out_of_range when an order has fewer chapter lists than names.
        const std::vector<int>& chapters = chapterLists.at(t);
        lines += tractateLine(names[t], chapters);
        totals.chapters += static_cast<int>(chapters.size());
        totals.mishnayot += std::accumulate(chapters.begin(), chapters.end(), 0);
    }
    totals.tractates = static_cast<int>(names.size());
    grand.tractates += totals.tractates;
    grand.chapters += totals.chapters;
    grand.mishnayot += totals.mishnayot;

    std::string block(kCrLf);
    block += "סדר " + OrderName(order) + " ובו " + numeral(totals.tractates) +
             " מסכתות: " + namesText + std::string(kCrLf);
    block +=
        "ובהם:" + numeral(totals.chapters) + " פרקים " + writtenCount(totals.mishnayot) + " משניות";
    block += std::string(kCrLf) + std::string(kCrLf) + lines;
    return block;
}

} // namespace

std::string SikumKlaliMishnayot() {
    Totals grand;
    std::string blocks;
    // The blocks are built first because the heading needs the grand totals they add up.
    for (int order = 1; order <= 6; ++order)
        blocks += orderBlock(order, grand);
    // The heading always splits the mishnayot at the thousand, without writtenCount's test.
    std::string text = "ששה סדרי משנה ובהם " + numeral(grand.tractates) + " מסכתות, " +
                       numeral(grand.chapters) + " פרקים, " + numeral(grand.mishnayot / 1000) +
                       " אלפים ו-" + numeral(grand.mishnayot % 1000) + " משניות.";
    return text + std::string(kCrLf) + std::string(kCrLf) + blocks;
}

} // namespace darvona
