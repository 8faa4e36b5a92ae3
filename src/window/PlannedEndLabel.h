#pragma once

#include <QLabel>

#include <cstdint>
#include <optional>

namespace darvona {

// Beside the end-date planner: the amount it planned and the day the entry ends at that amount,
// which the tolerance may put after the end date. Empty until the planner runs, and emptied when
// the form it planned from changes.
class PlannedEndLabel : public QLabel {
    Q_OBJECT
  public:
    explicit PlannedEndLabel(QWidget* parent = nullptr);

    // lastDay is a day number; an entry without one shows nothing.
    void showPlan(int amount, std::optional<std::int32_t> lastDay);
    void forget();
    void applyLanguage(bool english);

  private:
    void render();

    bool m_english = false;
    int m_amount = 0;
    std::optional<std::int32_t> m_lastDay;
};

} // namespace darvona
