/*
 * Reads and writes an entry's daily amount by visiting the entry variant: a row with no book reads
 * as 0 and ignores writes, and a Mishna Berura row keeps it in whichever per-day field its mode
 * uses.
 */
#include "plan/DailyAmount.h"

namespace darvona {

namespace {

struct AmountOf {
    int operator()(const NoBookEntry&) const { return 0; }
    int operator()(const MishnaBeruraEntry& e) const { return e.amount(); }
    int operator()(const auto& e) const { return e.amount; }
};

struct SetAmount {
    int amount;
    void operator()(NoBookEntry&) const {}
    void operator()(MishnaBeruraEntry& e) const {
        (e.byPages() ? e.pagesPerDay : e.seifimPerDay) = amount;
    }
    void operator()(auto& e) const { e.amount = amount; }
};

} // namespace

int DailyAmount(const BookEntry& values) {
    return std::visit(AmountOf{}, values);
}

void SetDailyAmount(BookEntry& values, int amount) {
    std::visit(SetAmount{amount}, values);
}

} // namespace darvona
