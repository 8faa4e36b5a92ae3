#include "tables/BavliTables.h"

#include "tables/TableText.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace darvona {
namespace {

// The order of the daily-folio cycle; שקלים is included and מעילה stands for the whole block of
// folios the cycle gives it.
constexpr std::string_view kNames =
    "ברכות,שבת,עירובין,פסחים,שקלים,יומא,סוכה,ביצה,ראש השנה,תענית,מגילה,מועד קטן,חגיגה,יבמות,"
    "כתובות,נדרים,נזיר,סוטה,גיטין,קידושין,בבא קמא,בבא מציעא,בבא בתרא,סנהדרין,מכות,שבועות,"
    "עבודה זרה,הוריות,זבחים,מנחות,חולין,בכורות,ערכין,תמורה,כריתות,מעילה,נדה";

// Every tractate starts at folio 2, so a count n runs from folio 2 to folio n + 1.
constexpr std::string_view kFolioCounts =
    "63,156,104,120,21,87,55,39,34,30,31,28,26,121,111,90,65,48,89,81,118,118,175,112,23,48,75,"
    "13,119,109,141,60,33,33,27,36,72";

// Sides from folio 2 side א: twice the folios, one less when the tractate ends on side א, as
// in the Vilna pagination the folio counts follow (סוכה and the מעילה block through מדות both
// end on side ב).
constexpr std::string_view kPageSideCounts =
    "125,312,207,240,42,173,110,78,67,59,61,55,51,242,222,180,130,96,178,162,236,235,350,224,46,"
    "96,150,25,238,217,281,119,65,65,54,72,143";

// The tractates of each order, in table order: ברכות alone of זרעים, שבת to חגיגה (with שקלים),
// יבמות to קידושין, בבא קמא to הוריות, זבחים to the מעילה block, and נדה alone of טהרות.
constexpr std::string_view kOrderSizes = "1,12,7,8,8,1";

// One folio a day through the whole table; day number 732007 (2 March 2005) is cycle day 0.
constexpr int kCycleLength = 2711;
constexpr int kCycleAnchor = 37; // 732007 mod 2711

struct Bavli {
    std::vector<std::string> names;
    std::vector<int> folios;
    std::vector<int> sides;
    std::vector<int> firstCycleDay;        // per tractate
    std::vector<unsigned char> dayToIndex; // per cycle day, the tractate's 0-based index
    int sideTotal = 0;
    std::vector<int> orderOf;     // per tractate
    std::vector<int> lastOfOrder; // per order
};

void placeOrders(Bavli& loaded) {
    for (int size : readNumberList(kOrderSizes)) {
        loaded.orderOf.insert(loaded.orderOf.end(), size,
                              static_cast<int>(loaded.lastOfOrder.size()) + 1);
        loaded.lastOfOrder.push_back(static_cast<int>(loaded.orderOf.size()));
    }
    if (loaded.orderOf.size() != loaded.names.size())
        throw std::logic_error("the Bavli orders do not hold every tractate");
}

const Bavli& bavli() {
    static const Bavli table = [] {
        Bavli loaded;
        loaded.names = readNameList(kNames);
        loaded.folios = readNumberList(kFolioCounts);
        loaded.sides = readNumberList(kPageSideCounts);
        for (std::size_t t = 0; t < loaded.folios.size(); ++t) {
            loaded.sideTotal += loaded.sides[t];
            loaded.firstCycleDay.push_back(static_cast<int>(loaded.dayToIndex.size()));
            loaded.dayToIndex.insert(loaded.dayToIndex.end(), loaded.folios[t],
                                     static_cast<unsigned char>(t));
        }
        if (loaded.dayToIndex.size() != kCycleLength)
            throw std::logic_error("the Bavli folio counts do not fill the daf-yomi cycle");
        placeOrders(loaded);
        return loaded;
    }();
    return table;
}

std::size_t tractateIndex(int tractate) {
    return tableIndex(tractate, bavli().names.size(), "Bavli tractate");
}

} // namespace

int BavliTractateCount() {
    return static_cast<int>(bavli().names.size());
}

const std::string& BavliTractateName(int tractate) {
    return bavli().names[tractateIndex(tractate)];
}

int BavliFolioCount(int tractate) {
    return bavli().folios[tractateIndex(tractate)];
}

int BavliPageSideCount(int tractate) {
    return bavli().sides[tractateIndex(tractate)];
}

int BavliLastFolio(int tractate) {
    return BavliFolioCount(tractate) + 1;
}

int BavliFolioTotal() {
    return kCycleLength;
}

int BavliPageSideTotal() {
    return bavli().sideTotal;
}

int BavliOrderOf(int tractate) {
    return bavli().orderOf[tractateIndex(tractate)];
}

int BavliOrderLastTractate(int order) {
    const std::vector<int>& last = bavli().lastOfOrder;
    return last[tableIndex(order, last.size(), "Bavli order")];
}

int DafYomiCycleDay(std::int32_t N) {
    // The remainder keeps the sign of the dividend and is then made positive; widened so that
    // no day number can overflow the subtraction.
    return static_cast<int>(std::llabs((static_cast<long long>(N) - kCycleAnchor) % kCycleLength));
}

CyclePosition DafYomiPosition(int cycleDay) {
    const Bavli& table = bavli();
    if (cycleDay < 0 || cycleDay >= kCycleLength)
        throw std::out_of_range("daf-yomi cycle day " + std::to_string(cycleDay) +
                                " is outside 0-" + std::to_string(kCycleLength - 1));
    const std::size_t t = table.dayToIndex[static_cast<std::size_t>(cycleDay)];
    return {static_cast<int>(t) + 1, cycleDay - table.firstCycleDay[t] + 1};
}

std::int32_t DafYomiCycleEnd(std::int32_t N) {
    return N + (kCycleLength - 1) - DafYomiCycleDay(N);
}

} // namespace darvona
