#include "tables/HalachaTables.h"

#include "tables/TableText.h"

#include <vector>

namespace darvona {
namespace {

// Seifim per siman of the Kitzur Shulchan Aruch, 2,765 in all; siman 114 counts the form of
// the deed of sale of chametz as its fourteenth seif, as the Hebrew text numbers it.
constexpr std::string_view kSeifim =
    // 1-25
    "7,9,8,6,17,11,8,6,21,26,25,15,5,8,13,5,10,22,14,12,10,10,30,12,8,"
    // 26-50
    "22,5,13,21,9,7,27,14,16,9,28,13,15,3,21,10,23,7,18,23,46,22,10,16,16,"
    // 51-75
    "15,18,6,9,5,7,7,14,21,15,10,18,5,4,30,12,11,12,9,5,5,23,11,4,14,"
    // 76-100
    "23,24,11,10,93,5,13,6,19,8,7,24,18,6,23,18,10,5,27,18,15,15,37,5,22,"
    // 101-125
    "6,7,14,21,2,8,3,7,9,15,17,6,9,14,6,18,13,11,12,11,11,17,5,22,8,"
    // 126-150
    "4,18,16,23,6,17,5,31,15,22,10,13,10,26,3,23,10,22,9,26,4,5,4,13,17,"
    // 151-175
    "7,17,16,7,12,3,8,4,10,6,20,14,8,10,16,5,20,7,3,2,3,3,4,3,6,"
    // 176-200
    "8,15,5,15,16,22,16,7,11,6,4,5,5,6,3,6,10,14,12,14,22,13,16,17,11,"
    // 201-221
    "7,16,5,11,9,11,7,15,8,9,15,5,5,3,3,3,3,2,9,10,8";

const std::vector<int>& seifim() {
    static const std::vector<int> table = readNumberList(kSeifim);
    return table;
}

} // namespace

int KitzurSimanCount() {
    return static_cast<int>(seifim().size());
}

int KitzurSeifim(int siman) {
    return seifim()[tableIndex(siman, seifim().size(), "Kitzur siman")];
}

} // namespace darvona
