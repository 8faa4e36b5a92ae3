/*
 * Derives a 64-bit identity by chaining StableHash over the book's name, then the start day, then
 * the numbers that place the entry's start, each call taking the running hash as its second
 * argument. A StartPlace visitor holds a reference to that running hash and picks the numbers by
 * the entry's book variant. IdentityOf prefers an identity stored in the entry's tracking over the
 * derived one.
 */
#include "plan/EntryIdentity.h"

#include "text/StableHash.h"

#include <initializer_list>

namespace darvona {
namespace {

// Folds the numbers that place one book's entry into the identity.
class StartPlace {
  public:
    explicit StartPlace(std::uint64_t& hash) : m_hash(hash) {}

    void operator()(const NoBookEntry&) {}
    // Folio or page side is folded in as 1 or 0, so the same start numbers counted in the other
    // unit give another identity.
    void operator()(const BavliEntry& e) { add({e.tractate, e.position, e.folios ? 1 : 0}); }
    void operator()(const MishnayotEntry& e) {
        add({e.unit, e.tractate, e.chapter});
        if (e.unit == MishnayotEntry::kByMishna)
            add({e.mishna});
    }
    void operator()(const MishnaBeruraEntry& e) {
        add({e.mode});
        if (e.byPages())
            add({e.volume, e.page});
        else if (e.mode == MishnaBeruraEntry::kByTopic)
            add({e.topic, e.siman, e.seif});
        else
            add({e.siman, e.seif});
    }
    void operator()(const TorahEntry& e) {
        add({e.unit, e.book});
        if (e.byPortion())
            add({e.portion});
        else
            add({e.chapter, e.unit == TorahEntry::kVerses ? e.verse : 0});
    }
    void operator()(const ProphetsEntry& e) {
        add({e.unit, e.book, e.chapter, e.unit == ProphetsEntry::kVerses ? e.verse : 0});
    }
    void operator()(const KitzurEntry& e) { add({e.siman, e.seif}); }
    void operator()(const ChinuchEntry& e) { add({e.portion, e.mitzva}); }

  private:
    void add(std::initializer_list<int> numbers) {
        for (const int number : numbers)
            m_hash = StableHash(static_cast<std::uint64_t>(number), m_hash);
    }

    std::uint64_t& m_hash;
};

} // namespace

std::uint64_t EntryIdentity(const TypedEntry& entry) {
    const std::optional<Book> book = entry.book();
    // An entry with no book starts from the hash of an empty name.
    std::uint64_t hash = StableHash(book ? BookName(*book) : std::string_view{});
    hash = StableHash(static_cast<std::uint64_t>(entry.schedule.startDay), hash);
    std::visit(StartPlace(hash), entry.values);
    return hash;
}

std::uint64_t IdentityOf(const TypedEntry& entry) {
    return entry.tracking.identity ? *entry.tracking.identity : EntryIdentity(entry);
}

} // namespace darvona
