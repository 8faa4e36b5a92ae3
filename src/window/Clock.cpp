#include "window/Clock.h"

namespace darvona {

namespace {

// The local date: in Israel the UTC date is still yesterday after local midnight.
class LocalClock : public Clock {
  public:
    QDate today() const override { return QDate::currentDate(); }
};

const LocalClock kLocalClock;
const Clock* g_current = &kLocalClock;

} // namespace

const Clock& Clock::current() {
    return *g_current;
}

void Clock::setCurrent(const Clock* clock) {
    g_current = clock ? clock : &kLocalClock;
}

} // namespace darvona
