#pragma once

#include <string_view>

// The label each book's schedule lines carry before their text, shown when book names are asked
// for. Walks of one book in different units (verses, chapters, the week's portion) share it.
namespace darvona::labels {

inline constexpr std::string_view kBavli = "בבלי: ";
inline constexpr std::string_view kMishna = "משנה: ";
inline constexpr std::string_view kTorah = "תורה: ";
inline constexpr std::string_view kNeviim = "נביאים: ";
inline constexpr std::string_view kKetuvim = "כתובים: ";
inline constexpr std::string_view kMishnaBerura = "משנ\"ב: ";
inline constexpr std::string_view kKitzur = "קיצוש\"ע: ";
inline constexpr std::string_view kChinuch = "חינוך: ";

} // namespace darvona::labels
