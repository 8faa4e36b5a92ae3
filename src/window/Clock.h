#pragma once

#include <QDate>

namespace darvona {

// Where the window takes today's date from: the local clock, or a fixed day that tests put in
// its place so that nothing they check changes at midnight.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;

    // The clock in use.
    static const Clock& current();
    // Puts a clock in place; nullptr restores the local clock. The caller keeps it alive.
    static void setCurrent(const Clock* clock);
};

// A clock that always shows the same day.
class FixedClock : public Clock {
  public:
    explicit FixedClock(QDate day) : m_day(day) {}
    QDate today() const override { return m_day; }

  private:
    QDate m_day;
};

} // namespace darvona
