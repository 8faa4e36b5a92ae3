#include "text/TimeText.h"

#include "text/NumberText.h"

#include <algorithm>

namespace darvona {

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr std::size_t kMostDigits = 2;     // of the hours or of the minutes
constexpr std::size_t kMinuteDigits = 2;   // of the minutes written without a colon
constexpr std::size_t kMostBareDigits = 4; // hours and minutes without a colon

std::optional<int> Minutes(std::string_view hours, std::string_view minutes) {
    if (hours.empty() || hours.size() > kMostDigits || minutes.size() > kMostDigits)
        return std::nullopt;
    const auto h = ParseNumber(hours);
    const auto m = minutes.empty() ? std::optional<int>(0) : ParseNumber(minutes);
    if (!h || !m || *h > kHoursPerDay || *m >= kMinutesPerHour)
        return std::nullopt;
    return *h % kHoursPerDay * kMinutesPerHour + *m;
}

} // namespace

std::optional<int> ReadTimeText(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        if (text.size() > kMostBareDigits)
            return std::nullopt;
        // The last two of three or four digits are the minutes.
        const std::size_t hourDigits =
            text.size() > kMostDigits ? text.size() - kMinuteDigits : text.size();
        return Minutes(text.substr(0, hourDigits), text.substr(hourDigits));
    }
    std::string_view minutes = text.substr(colon + 1);
    minutes = minutes.substr(0, minutes.find(':'));
    if (minutes.empty())
        return std::nullopt;
    return Minutes(text.substr(0, colon), minutes);
}

} // namespace darvona
