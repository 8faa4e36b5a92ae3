/*
 * Loads, once and on first use, the portions that hold mitzvot and, parallel to them, each
 * portion's range of mitzvot from comma lists; the public functions index both lists by a 1-based
 * portion through tableIndex.
 */
#include "tables/HalachaTables.h"

#include "tables/TableText.h"

#include <vector>

namespace darvona {
namespace {

// Only the portions that hold mitzvot; משפטים is split in two.
constexpr std::string_view kPortionNames =
    "בראשית,לך לך,וישלח,בא,בשלח,יתרו,משפטים א,משפטים ב,תרומה,תצוה,כי תשא,ויקהל,ויקרא,צו,"
    "שמיני,תזריע,מצורע,אחרי מות,קדשים,אמור,בהר,בחקתי,נשא,בהעלותך,שלח,קרח,חקת,פנחס,מטות,"
    "מסעי,דברים,ואתחנן,עקב,ראה,שופטים,כי תצא,כי תבא,נצבים";

// Parallel to the names: one mitzva, or first "-" last; consecutive from 1 to 613.
constexpr std::string_view kMitzvot =
    "1,2,3,4-23,24,25-41,42-65,66-94,95-97,98-104,105-113,114,115-130,131-148,149-165,166-172,"
    "173-183,184-211,212-262,263-325,326-349,350-361,362-379,380-384,385-387,388-396,397-399,"
    "400-405,406-407,408-413,414-415,416-427,428-435,436-490,491-531,532-605,606-611,612-613";

struct Chinuch {
    std::vector<std::string> names;
    std::vector<MitzvaRange> mitzvot;
};

// An item with no dash is a single mitzva, whose first and last are equal; "4-23" gives first 4
// and last 23.
MitzvaRange readMitzvaRange(std::string_view item) {
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        const int only = readTableNumber(item);
        return {only, only};
    }
    return {readTableNumber(item.substr(0, dash)), readTableNumber(item.substr(dash + 1))};
}

const Chinuch& chinuch() {
    // A function-local static builds the table on the first call only, even if first calls run at
    // once.
    static const Chinuch table = [] {
        Chinuch loaded{readNameList(kPortionNames), {}};
        for (std::string_view item : splitTableText(kMitzvot, ','))
            loaded.mitzvot.push_back(readMitzvaRange(item));
        return loaded;
    }();
    return table;
}

} // namespace

int ChinuchPortionCount() {
    return static_cast<int>(chinuch().names.size());
}

const std::string& ChinuchPortionName(int portion) {
    return chinuch().names[tableIndex(portion, chinuch().names.size(), "Chinuch portion")];
}

MitzvaRange ChinuchMitzvot(int portion) {
    // Portion n maps to the nth range, so portion 4 gives mitzvot 4 to 23.
    return chinuch().mitzvot[tableIndex(portion, chinuch().mitzvot.size(), "Chinuch portion")];
}

} // namespace darvona
