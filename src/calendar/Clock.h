#pragma once

#include <chrono>
#include <cstdint>

namespace darvona {

// Where the program takes the time from: today's local date as a day number and the present
// moment. The system clock reads the local date through the C library (the standard library of
// this compiler has no time zones); a test puts a fixed clock in its place so that nothing it
// checks changes at midnight.
class Clock {
  public:
    virtual ~Clock() = default;
    // Today's date where the user is: in Israel the UTC date is still yesterday after local
    // midnight.
    virtual std::int32_t today() const = 0;
    virtual std::chrono::sys_seconds now() const = 0;

    // The clock in use.
    static const Clock& current();
    // Puts a clock in place; nullptr restores the system clock. The caller keeps it alive.
    static void setCurrent(const Clock* clock);
};

class SystemClock : public Clock {
  public:
    std::int32_t today() const override;
    std::chrono::sys_seconds now() const override;
};

// A clock that stands still.
class FixedClock : public Clock {
  public:
    FixedClock(std::int32_t today, std::chrono::sys_seconds now) : m_today(today), m_now(now) {}
    std::int32_t today() const override { return m_today; }
    std::chrono::sys_seconds now() const override { return m_now; }

  private:
    std::int32_t m_today;
    std::chrono::sys_seconds m_now;
};

} // namespace darvona
