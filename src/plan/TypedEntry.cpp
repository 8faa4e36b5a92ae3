/*
 * Maps an entry's values to their book by visiting the variant with one overload per kind; a row
 * that studies nothing has no book.
 */
#include "plan/TypedEntry.h"

namespace darvona {
namespace {

// The book a view belongs to; Nevi'im and Ketuvim share theirs.
struct BookOfValues {
    std::optional<Book> operator()(const NoBookEntry&) const { return std::nullopt; }
    std::optional<Book> operator()(const BavliEntry&) const { return Book::Bavli; }
    std::optional<Book> operator()(const MishnayotEntry&) const { return Book::Mishnayot; }
    std::optional<Book> operator()(const MishnaBeruraEntry&) const { return Book::MishnaBerura; }
    std::optional<Book> operator()(const TorahEntry&) const { return Book::Torah; }
    std::optional<Book> operator()(const ProphetsEntry& e) const { return e.collection; }
    std::optional<Book> operator()(const KitzurEntry&) const { return Book::Kitzur; }
    std::optional<Book> operator()(const ChinuchEntry&) const { return Book::Chinuch; }
};

} // namespace

std::optional<Book> TypedEntry::book() const {
    // std::visit needs an overload for every BookEntry alternative, so a new kind fails to compile
    // until one is added above.
    return std::visit(BookOfValues{}, values);
}

} // namespace darvona
