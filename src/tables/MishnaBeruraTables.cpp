/*
 * Parses the compiled-in Mishna Berura text once, on first use, into one static record and answers
 * the HalachaTables lookups from it. The seif counts, topic names and starts, volume ends and page
 * ranges are read from text. Two per-siman vectors are then built, so a siman's topic and volume
 * are each a single index away. Each public function turns its 1-based argument into an index
 * through tableIndex, so a bad siman, topic or volume throws std::out_of_range before any vector
 * is read.
 */
#include "tables/HalachaTables.h"

#include "tables/TableText.h"

#include <stdexcept>
#include <vector>

namespace darvona {
namespace {

// Seifim per siman of Orach Chaim as divided in the Lemberg 1893 edition, 4,171 in all: the
// best complete count that could be verified, so no seif is added to reach a rounder total.
constexpr std::string_view kSeifim =
    // 1-25
    "9,6,17,23,1,4,4,17,6,12,15,3,3,5,6,1,3,3,2,2,4,1,4,6,13,"
    // 26-50
    "2,11,3,1,5,2,52,5,4,1,3,3,13,10,8,1,3,9,1,2,9,14,1,1,1,"
    // 51-75
    "9,1,26,3,22,5,2,7,5,5,26,5,9,4,3,10,1,1,2,5,7,5,4,6,6,"
    // 76-100
    "8,2,1,9,1,2,2,5,1,2,1,3,1,8,27,6,10,4,9,4,2,5,5,3,1,"
    // 101-125
    "4,5,3,8,1,3,4,12,3,8,3,2,9,9,1,1,5,1,4,1,3,3,6,12,2,"
    // 126-150
    "4,2,45,2,1,8,2,1,2,14,1,6,1,11,3,8,2,5,4,3,4,8,1,1,5,"
    // 151-175
    "12,1,22,15,2,1,1,13,20,15,4,10,2,2,2,1,20,17,3,22,5,2,3,8,6,"
    // 176-200
    "1,5,7,6,5,10,7,12,6,5,2,4,10,2,5,3,2,6,3,3,4,4,1,11,2,"
    // 201-225
    "4,18,8,13,5,6,1,18,3,2,6,2,3,1,4,14,8,9,10,2,2,4,6,13,10,"
    // 226-250
    "1,3,3,2,5,1,3,2,2,4,4,1,2,2,17,1,1,2,6,6,5,6,4,4,2,"
    // 251-275
    "2,7,5,9,3,1,8,1,7,2,4,3,17,10,4,13,3,13,1,2,17,10,7,4,12,"
    // 276-300
    "5,5,1,7,2,1,7,1,7,7,5,1,10,2,2,6,2,3,5,1,8,5,15,10,1,"
    // 301-325
    "51,13,27,3,23,14,22,52,5,9,9,10,10,12,13,12,7,19,17,20,19,6,10,15,16,"
    // 326-350
    "13,4,49,9,11,10,4,3,27,5,13,4,8,7,14,3,1,1,2,19,3,1,1,5,3,"
    // 351-375
    "1,2,3,2,5,2,3,14,1,3,2,12,36,5,8,15,1,5,1,8,6,19,1,4,4,"
    // 376-400
    "4,1,5,2,4,7,20,1,2,4,9,1,1,1,2,2,8,3,3,1,2,18,11,11,1,"
    // 401-425
    "1,1,1,1,9,1,3,4,13,3,1,1,1,2,4,5,1,5,1,2,1,7,4,1,3,"
    // 426-450
    "4,1,8,2,1,2,2,11,4,1,3,4,2,4,4,2,11,3,8,3,4,12,7,1,7,"
    // 451-475
    "27,7,9,4,6,3,2,1,6,7,5,7,3,1,3,6,16,10,1,3,3,16,7,1,7,"
    // 476-500
    "2,2,2,1,1,2,1,1,1,1,1,4,3,10,9,2,1,4,3,4,3,17,20,5,6,"
    // 501-525
    "7,4,2,4,1,9,7,2,7,11,4,3,8,11,9,3,4,9,5,1,3,4,4,2,2,"
    // 526-550
    "12,24,2,4,1,8,2,5,3,3,4,16,6,14,8,5,2,3,2,11,5,12,20,2,4,"
    // 551-575
    "18,12,2,25,2,1,1,1,10,5,5,13,1,1,6,8,3,12,2,3,3,3,1,5,13,"
    // 576-600
    "16,1,1,3,3,4,9,2,4,5,23,3,5,9,9,8,4,2,1,1,1,3,1,1,3,"
    // 601-625
    "2,1,1,2,1,4,6,4,1,4,2,10,12,4,2,2,4,10,6,1,6,4,6,5,1,"
    // 626-650
    "3,4,3,19,13,10,4,10,4,1,2,3,2,8,10,1,1,3,2,9,11,2,22,6,2,"
    // 651-675
    "15,2,2,1,1,1,1,9,1,3,1,3,3,11,2,1,1,2,1,3,8,2,4,2,3,"
    // 676-697
    "5,4,1,1,2,2,3,1,3,7,3,2,8,6,18,11,4,4,4,4,8,1";

// readNameList keeps the names in order, so the i-th name goes with the i-th entry of
// kTopicStarts. Topic lookups, names included, are bounded by the count of starts.
constexpr std::string_view kTopicNames =
    "הלכות הנהגת אדם בבוקר,הלכות ציצית,הלכות תפילין,הלכות ברכות השחר ושאר ברכות,"
    "הלכות קריאת שמע,הלכות תפילה,הלכות נשיאת כפים,הלכות קריאת ספר תורה,הלכות בית הכנסת,"
    "הלכות נטילת ידים,הלכות בציעת הפת,הלכות דברים הנוהגים בסעודה,הלכות מים אחרונים,"
    "הלכות ברכת המזון,הלכות ברכת הפירות,הלכות ברכת הבשמים,הלכות ברכת הנסים,"
    "הלכות ברכת ההודאות,הלכות ברכות שונות,הלכות תפילת המנחה,"
    "הלכות קריאת שמע ותפילה של ערבית,הלכות צניעות,הלכות שבת,הלכות רשויות בשבת,"
    "הלכות עירובין,הלכות תחומין,הלכות עירובי תחומין,הלכות ראש חודש,הלכות פסח,"
    "הלכות יום טוב,הלכות חול המועד,הלכות ט' באב ושאר תעניות,הלכות תענית,הלכות ראש השנה,"
    "הלכות יום הכיפורים,הלכות סוכה,הלכות לולב,הלכות חנוכה,הלכות מגילה";

// The first siman of every topic; a topic ends before the next one begins.
constexpr std::string_view kTopicStarts =
    "1,8,25,46,58,89,128,135,150,157,166,169,181,182,202,217,218,219,223,232,235,240,242,345,"
    "366,396,408,417,429,495,530,549,562,581,604,625,645,670,686";

// The last siman of each of the six volumes.
constexpr std::string_view kVolumeEnds = "127,241,344,428,529,697";

// Per volume, last "." first page position; volume 4 continues the numbering of volume 3.
constexpr std::string_view kVolumePages = "302.7,308.3,390.3,579.391,306.3,326.3";

// seifim.size() is the siman count that bounds every siman lookup and fixes the length that
// topicOf and volumeOf must reach.
struct MishnaBerura {
    std::vector<int> seifim;
    std::vector<std::string> topicNames;
    std::vector<int> topicStarts;
    std::vector<int> volumeEnds;
    std::vector<PageRange> volumePages;
    // These hold 0-based group numbers in unsigned char, so a group count must stay within 256.
    std::vector<unsigned char> topicOf;  // per siman - 1
    std::vector<unsigned char> volumeOf; // per siman - 1
};

// The text after the dot is the first page and the text before it the last, so an item "40.3"
// gives first 3, last 40. A missing dot throws logic_error, and a part that is not a plain number
// throws from readTableNumber.
PageRange readPageRange(std::string_view item) {
    const std::size_t dot = item.find('.');
    if (dot == std::string_view::npos)
        throw std::logic_error("page range without \".\": " + std::string(item));
    return {readTableNumber(item.substr(dot + 1)), readTableNumber(item.substr(0, dot))};
}

// Repeats every group number over its simanim, so that a siman finds its topic or volume
// directly; lastSimanOf gives a group's last siman from its 0-based index.
template <typename LastSiman>
std::vector<unsigned char> groupOfSiman(std::size_t groups, std::size_t simanim,
                                        LastSiman lastSimanOf) {
    // resize fills only the newly added slots with g, so group g covers the simanim from the
    // previous group's last + 1 up to its own last. Example: last simanim 7 then 24 give seven 0s,
    // then seventeen 1s.
    std::vector<unsigned char> groupOf;
    for (std::size_t g = 0; g < groups; ++g)
        groupOf.resize(static_cast<std::size_t>(lastSimanOf(g)), static_cast<unsigned char>(g));
    // The fill must end exactly at the last siman. A shorter or longer fill means the tables
    // disagree, and loading fails.
    if (groupOf.size() != simanim)
        throw std::logic_error("Mishna Berura groups do not cover every siman");
    return groupOf;
}

const MishnaBerura& mishnaBerura() {
    // The lambda runs once, on the first call from any lookup, and later calls return the same
    // record.
    static const MishnaBerura table = [] {
        MishnaBerura loaded;
        loaded.seifim = readNumberList(kSeifim);
        loaded.topicNames = readNameList(kTopicNames);
        loaded.topicStarts = readNumberList(kTopicStarts);
        loaded.volumeEnds = readNumberList(kVolumeEnds);
        for (std::string_view item : splitTableText(kVolumePages, ','))
            loaded.volumePages.push_back(readPageRange(item));
        const std::size_t simanim = loaded.seifim.size();
        const std::vector<int>& starts = loaded.topicStarts;
        // A topic ends one siman before the next topic starts, and the last topic ends at the
        // final siman. With starts 1, 8, 25, topic index 0 ends at 7 and index 1 at 24.
        loaded.topicOf = groupOfSiman(starts.size(), simanim, [&](std::size_t t) {
            return t + 1 < starts.size() ? starts[t + 1] - 1 : static_cast<int>(simanim);
        });
        // Volume ends are used as stored, so the last of them must equal the siman count or
        // groupOfSiman throws.
        loaded.volumeOf = groupOfSiman(loaded.volumeEnds.size(), simanim,
                                       [&](std::size_t v) { return loaded.volumeEnds[v]; });
        return loaded;
    }();
    return table;
}

// Each of these wrappers names its table in the out_of_range message, and the first one called
// also triggers loading.
std::size_t simanIndex(int siman) {
    return tableIndex(siman, mishnaBerura().seifim.size(), "Mishna Berura siman");
}

std::size_t topicIndex(int topic) {
    return tableIndex(topic, mishnaBerura().topicStarts.size(), "Mishna Berura topic");
}

std::size_t volumeIndex(int volume) {
    return tableIndex(volume, mishnaBerura().volumeEnds.size(), "Mishna Berura volume");
}

} // namespace

int MishnaBeruraSimanCount() {
    return static_cast<int>(mishnaBerura().seifim.size());
}

int MishnaBeruraSeifim(int siman) {
    return mishnaBerura().seifim[simanIndex(siman)];
}

int MishnaBeruraTopicCount() {
    return static_cast<int>(mishnaBerura().topicStarts.size());
}

const std::string& MishnaBeruraTopicName(int topic) {
    return mishnaBerura().topicNames[topicIndex(topic)];
}

int TopicFirstSiman(int topic) {
    return mishnaBerura().topicStarts[topicIndex(topic)];
}

// Uses the same rule that built topicOf, so TopicLastSiman and TopicOfSiman agree at every
// boundary.
int TopicLastSiman(int topic) {
    const std::size_t t = topicIndex(topic);
    const std::vector<int>& starts = mishnaBerura().topicStarts;
    return t + 1 < starts.size() ? starts[t + 1] - 1 : MishnaBeruraSimanCount();
}

// The stored group numbers are 0-based, and adding 1 returns the 1-based topic.
int TopicOfSiman(int siman) {
    return mishnaBerura().topicOf[simanIndex(siman)] + 1;
}

int MishnaBeruraVolumeCount() {
    return static_cast<int>(mishnaBerura().volumeEnds.size());
}

int VolumeLastSiman(int volume) {
    return mishnaBerura().volumeEnds[volumeIndex(volume)];
}

int VolumeOfSiman(int siman) {
    return mishnaBerura().volumeOf[simanIndex(siman)] + 1;
}

// Returns the stored range unchanged; MishnaBeruraPageLabel counts its page positions from the
// first page.
PageRange VolumePages(int volume) {
    return mishnaBerura().volumePages[volumeIndex(volume)];
}

} // namespace darvona
