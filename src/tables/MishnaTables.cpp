#include "tables/MishnaTables.h"

#include "tables/TableText.h"

#include <array>
#include <numeric>
#include <vector>

namespace darvona {
namespace {

struct MishnaOrder {
    std::string_view name;
    std::string_view tractates; // names, in order
    std::string_view chapters;  // per tractate, the mishnayot of every chapter
};

// The division of the common editions, which the daily-mishnayot cycle counts (4,192 in all):
// יבמות 14 has nine mishnayot, the cases of two brothers each a mishna of its own (128 for the
// tractate); אהלות 9 has sixteen (134).
constexpr std::array<MishnaOrder, 6> kOrders{{
    {"זרעים", "ברכות,פאה,דמאי,כלאים,שביעית,תרומות,מעשרות,מעשר שני,חלה,ערלה,בכורים",
     // ברכות
     "5,8,6,7,5,8,5,8,5;"
     // פאה
     "6,8,8,11,8,11,8,9;"
     // דמאי
     "4,5,6,7,11,12,8;"
     // כלאים
     "9,11,7,9,8,9,8,6,10;"
     // שביעית
     "8,10,10,10,9,6,7,11,9,9;"
     // תרומות
     "10,6,9,13,9,6,7,12,7,12,10;"
     // מעשרות
     "8,8,10,6,8;"
     // מעשר שני
     "7,10,13,12,15;"
     // חלה
     "9,8,10,11;"
     // ערלה
     "9,17,9;"
     // בכורים
     "11,11,12,5"},
    {"מועד", "שבת,עירובין,פסחים,שקלים,יומא,סוכה,ביצה,ראש השנה,תענית,מגילה,מועד קטן,חגיגה",
     // שבת
     "11,7,6,2,4,10,4,7,7,6,6,6,7,4,3,8,8,3,6,5,3,6,5,5;"
     // עירובין
     "10,6,9,11,9,10,11,11,4,15;"
     // פסחים
     "7,8,8,9,10,6,13,8,11,9;"
     // שקלים
     "7,5,4,9,6,6,7,8;"
     // יומא
     "8,7,11,6,7,8,5,9;"
     // סוכה
     "11,9,15,10,8;"
     // ביצה
     "10,10,8,7,7;"
     // ראש השנה
     "9,9,8,9;"
     // תענית
     "7,10,9,8;"
     // מגילה
     "11,6,6,10;"
     // מועד קטן
     "10,5,9;"
     // חגיגה
     "8,7,8"},
    {"נשים", "יבמות,כתובות,נדרים,נזיר,סוטה,גיטין,קדושין",
     // יבמות
     "4,10,10,13,6,6,6,6,6,9,7,6,13,9,10,7;"
     // כתובות
     "10,10,9,12,9,7,10,8,9,6,6,4,11;"
     // נדרים
     "4,5,11,8,6,10,9,7,10,8,12;"
     // נזיר
     "7,10,7,7,7,11,4,2,5;"
     // סוטה
     "9,6,8,5,5,4,8,7,15;"
     // גיטין
     "6,7,8,9,9,7,9,10,10;"
     // קדושין
     "10,10,13,14"},
    {"נזיקין", "בבא קמא,בבא מציעא,בבא בתרא,סנהדרין,מכות,שבועות,עדיות,עבודה זרה,אבות,הוריות",
     // בבא קמא
     "4,6,11,9,7,6,7,7,12,10;"
     // בבא מציעא
     "8,11,12,12,11,8,11,9,13,6;"
     // בבא בתרא
     "6,14,8,9,11,8,4,8,10,8;"
     // סנהדרין
     "6,5,8,5,5,6,11,7,6,6,6;"
     // מכות
     "10,8,16;"
     // שבועות
     "7,5,11,13,5,7,8,6;"
     // עדיות
     "14,10,12,12,7,3,9,7;"
     // עבודה זרה
     "9,7,10,12,12;"
     // אבות
     "18,16,18,22,23,11;"
     // הוריות
     "5,7,8"},
    {"קדשים", "זבחים,מנחות,חולין,בכורות,ערכין,תמורה,כריתות,מעילה,תמיד,מדות,קנים",
     // זבחים
     "4,5,6,6,8,7,6,12,7,8,8,6,8,10;"
     // מנחות
     "4,5,7,5,9,7,6,7,9,9,9,5,11;"
     // חולין
     "7,10,7,7,5,7,6,6,8,4,2,5;"
     // בכורות
     "7,9,4,10,6,12,7,10,8;"
     // ערכין
     "4,6,5,4,6,5,5,7,8;"
     // תמורה
     "6,3,5,4,6,5,6;"
     // כריתות
     "7,6,10,3,8,9;"
     // מעילה
     "4,9,8,6,5,6;"
     // תמיד
     "4,5,9,3,6,3,4;"
     // מדות
     "9,6,8,7,4;"
     // קנים
     "4,5,6"},
    {"טהרות", "כלים,אהלות,נגעים,פרה,טהרות,מקואות,נדה,מכשירין,זבים,טבול יום,ידים,עוקצים",
     // כלים
     "9,8,8,4,11,4,6,11,8,8,9,8,8,8,6,8,17,9,10,7,3,10,5,17,9,"
     "9,12,10,8,4;"
     // אהלות
     "8,7,7,3,7,7,6,6,16,7,9,8,6,7,10,5,5,10;"
     // נגעים
     "6,5,8,11,5,8,5,10,3,10,12,7,12,13;"
     // פרה
     "4,5,11,4,9,5,12,11,9,6,9,11;"
     // טהרות
     "9,8,8,13,9,10,9,9,9,8;"
     // מקואות
     "8,10,4,5,6,11,7,5,7,8;"
     // נדה
     "7,7,7,7,9,14,5,4,11,8;"
     // מכשירין
     "6,11,8,10,11,8;"
     // זבים
     "6,4,3,7,12;"
     // טבול יום
     "5,8,6,7;"
     // ידים
     "5,4,5,8;"
     // עוקצים
     "6,10,12"},
}};

// The summary tables count בכורים without its fourth chapter, אבות without its sixth and
// ערכין as 45; nothing the program writes depends on them.
constexpr std::string_view kOrderTotals = "650,681,578,674,585,1003";
constexpr std::string_view kTractateTotals =
    "57,69,53,77,89,101,40,57,38,35,34;139,96,89,52,61,53,42,35,34,33,24,23;"
    "128,111,90,60,67,75,47;79,101,86,71,34,62,74,50,97,20;"
    "101,93,74,73,45,35,43,38,34,34,15;254,134,115,96,92,71,79,54,32,26,22,28";

// All 63 tractates in order-then-tractate order, the order of the tractate selector.
struct FlatMishna {
    std::vector<std::string> names;
    std::vector<std::vector<int>> chapters;
    std::vector<int> totals;
    std::vector<int> orderOf;     // per tractate
    std::vector<int> lastOfOrder; // per order, the flat position of its last tractate
};

const FlatMishna& flatMishna() {
    static const FlatMishna table = [] {
        FlatMishna flat;
        for (const MishnaOrder& order : kOrders) {
            for (std::string& name : readNameList(order.tractates)) {
                flat.names.push_back(std::move(name));
                flat.orderOf.push_back(static_cast<int>(flat.lastOfOrder.size()) + 1);
            }
            flat.lastOfOrder.push_back(static_cast<int>(flat.names.size()));
            for (std::vector<int>& chapters : readNumberLists(order.chapters)) {
                flat.totals.push_back(std::accumulate(chapters.begin(), chapters.end(), 0));
                flat.chapters.push_back(std::move(chapters));
            }
        }
        return flat;
    }();
    return table;
}

std::size_t tractateIndex(int tractate) {
    return tableIndex(tractate, flatMishna().names.size(), "Mishna tractate");
}

const MishnaOrder* findOrder(int order) {
    return order >= 1 && order <= static_cast<int>(kOrders.size()) ? &kOrders[order - 1] : nullptr;
}

} // namespace

std::string OrderName(int order) {
    const MishnaOrder* found = findOrder(order);
    return found ? std::string(found->name) : std::string();
}

std::string OrderTractates(int order, bool names) {
    const MishnaOrder* found = findOrder(order);
    if (!found)
        return {};
    return std::string(names ? found->tractates : found->chapters);
}

int MishnaOrderCount() {
    return static_cast<int>(kOrders.size());
}

int MishnaOrderOf(int tractate) {
    return flatMishna().orderOf[tractateIndex(tractate)];
}

int MishnaOrderLastTractate(int order) {
    const std::vector<int>& last = flatMishna().lastOfOrder;
    return last[tableIndex(order, last.size(), "Mishna order")];
}

int MishnaTractateCount() {
    return static_cast<int>(flatMishna().names.size());
}

const std::string& MishnaTractateName(int tractate) {
    return flatMishna().names[tractateIndex(tractate)];
}

int MishnaChapterCount(int tractate) {
    return static_cast<int>(flatMishna().chapters[tractateIndex(tractate)].size());
}

int MishnayotInChapter(int tractate, int chapter) {
    const std::vector<int>& chapters = flatMishna().chapters[tractateIndex(tractate)];
    return chapters[tableIndex(chapter, chapters.size(), "Mishna chapter")];
}

int MishnayotInTractate(int tractate) {
    return flatMishna().totals[tractateIndex(tractate)];
}

std::string_view OrderTotalsTable() {
    return kOrderTotals;
}

std::string_view TractateTotalsTable() {
    return kTractateTotals;
}

} // namespace darvona
