#include "calendar/HebrewNumerals.h"

#include <array>
#include <vector>

namespace darvona {

namespace {

constexpr int gershayimCode = 34;
constexpr int gereshCode = 39;
constexpr int firstLetterCode = 224; // א
constexpr int lastLetterCode = 250;  // ת

struct LetterValue {
    int value;
    int code; // Windows-1255
};

// Non-final letters only, largest value first; the codes skip the final forms.
constexpr std::array<LetterValue, 22> letterValues{{
    {400, 250}, {300, 249}, {200, 248}, {100, 247}, {90, 246}, {80, 244}, {70, 242}, {60, 241},
    {50, 240},  {40, 238},  {30, 236},  {20, 235},  {10, 233}, {9, 232},  {8, 231},  {7, 230},
    {6, 229},   {5, 228},   {4, 227},   {3, 226},   {2, 225},  {1, 224},
}};

constexpr int tetCode = 232;
constexpr int vavCode = 229;
constexpr int zayinCode = 230;

// Letter codes for a number below 1000. 15 and 16 are written ט"ו and ט"ז so that no
// numeral spells a name of God.
std::vector<int> letterCodes(int r) {
    std::vector<int> codes;
    if (r >= 400) {
        codes.push_back(letterValues[0].code);
        r -= 400;
    }
    for (const LetterValue& letter : letterValues) {
        if (r == 15 || r == 16) {
            codes.push_back(tetCode);
            codes.push_back(r == 15 ? vavCode : zayinCode);
            r = 0;
        } else if (r >= letter.value) {
            codes.push_back(letter.code);
            r -= letter.value;
        }
    }
    return codes;
}

} // namespace

std::string Gimatriya(int Numbers, bool WithCharacters) {
    if (Numbers <= 0) {
        return {};
    }
    const std::vector<int> codes = letterCodes(Numbers % 1000);
    std::string text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (WithCharacters && codes.size() >= 2 && i + 1 == codes.size()) {
            text += HChr(gershayimCode);
        }
        text += HChr(codes[i]);
    }
    if (WithCharacters && codes.size() == 1) {
        text += HChr(gereshCode);
    }
    if (WithCharacters && Numbers > 999) {
        text = HChr(firstLetterCode - 1 + Numbers / 1000) + HChr(gereshCode) + text;
    }
    return text;
}

std::string HChr(int code) {
    if (code == gershayimCode || code == gereshCode) {
        return std::string(1, static_cast<char>(code));
    }
    if (code < firstLetterCode || code > lastLetterCode) {
        return {};
    }
    // The letters of Windows-1255 lie in the same order as U+05D0 to U+05EA, whose UTF-8 form
    // is the two bytes D7 90 to D7 AA.
    const int offset = code - firstLetterCode;
    return std::string{static_cast<char>(0xD7), static_cast<char>(0x90 + offset)};
}

std::string DayInWeek(int weekday) {
    static constexpr std::array<const char*, 7> names{"ראשון", "שני",  "שלישי", "רביעי",
                                                      "חמישי", "שישי", "שבת"};
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return names[static_cast<std::size_t>(weekday - 1)];
}

} // namespace darvona
