#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace darvona {

// The eight books of the book chooser, by position; field 4 of an entry holds the name.
enum class Book { Bavli = 0, Mishnayot, MishnaBerura, Torah, Neviim, Ketuvim, Kitzur, Chinuch };

inline constexpr std::array<std::string_view, 8> kBookNames = {
    "תלמוד בבלי", "משניות", "משנה ברורה", "תורה", "נביאים", "כתובים", "קיצור שו\"ע", "ספר החינוך"};

inline std::string_view BookName(Book book) {
    return kBookNames[static_cast<int>(book)];
}

inline std::optional<Book> BookFromName(std::string_view name) {
    for (std::size_t i = 0; i < kBookNames.size(); ++i)
        if (kBookNames[i] == name)
            return static_cast<Book>(i);
    return std::nullopt;
}

} // namespace darvona
