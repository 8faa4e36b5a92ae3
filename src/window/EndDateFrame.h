#pragma once

#include "planner/PlannerInput.h"

#include <QGroupBox>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace darvona {

class DateInput;
class EndDateInputs;
class PlannedEndLabel;

// The end-date planner's frame: the end date with its calendar and Hebrew date, how far the
// study may run past it (a share of the period or a number of days), the button that plans, and
// under it what was planned. The planner itself is a command; this frame is what it reads and
// where it answers.
class EndDateFrame : public QGroupBox {
    Q_OBJECT
  public:
    // The chosen tolerance and the texts of both its boxes, as the user left them.
    struct ToleranceTexts {
        ToleranceKind kind = ToleranceKind::Percent;
        QString percent;
        QString days;
    };

    explicit EndDateFrame(QWidget* parent = nullptr);
    ~EndDateFrame() override;

    QString endDate() const;
    void setEndDate(const QString& text);
    // A readable end date is written back in its standard form.
    void normaliseDate();

    ToleranceTexts tolerance() const;
    void setTolerance(const ToleranceTexts& tolerance);
    // The box of a tolerance the user must correct takes the focus.
    void focusTolerance(ToleranceKind kind);

    // The planner serves every book but the daily folio, whose end is its cycle's.
    // While it cannot plan, its tooltip says why, in the interface language.
    void setPlannerAvailable(bool available, const char* whyNotHebrew = "",
                             const char* whyNotEnglish = "");
    // The amount planned and the entry's last study day (a day number) at that amount.
    void showPlan(int amount, std::optional<std::int32_t> lastDay);
    // What was planned no longer holds once what it was planned from changes.
    void forgetPlan();

    void applyLanguage(bool english);

  signals:
    void planRequested();
    // A tolerance box was left holding no number; it keeps the focus.
    void toleranceRefused(ToleranceKind kind);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QHBoxLayout* createDateRow();
    void createToleranceOptions();
    void placeToleranceBoxes();
    void applyToolTip();

    QLabel* m_dateLabel;
    QLineEdit* m_date;
    QToolButton* m_calendarButton;
    QLabel* m_hebrewDate;
    std::array<QRadioButton*, 2> m_toleranceKinds{};
    QLineEdit* m_percent = nullptr;
    QLineEdit* m_days = nullptr;
    QPushButton* m_plan;
    PlannedEndLabel* m_planned;
    DateInput* m_dateInput = nullptr; // owned by the date box
    // Goes before the boxes it watches.
    std::unique_ptr<EndDateInputs> m_toleranceGuard;
    bool m_english = false;
    bool m_available = true;
    const char* m_whyNotHebrew = "";
    const char* m_whyNotEnglish = "";
};

} // namespace darvona
