#pragma once

#include "window/BookPanel.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace darvona {

// Talmud Bavli: start at a folio or page side, limit to the tractate or to its order, or follow
// the daily folio.
class BavliPanel : public BookPanel {
    Q_OBJECT

  public:
    explicit BavliPanel(QWidget* parent = nullptr);

    BookEntry entry() const override;
    void showEntry(const BookEntry& entry) override;
    void fill() override;
    void applyLanguage(bool english) override;
    QLineEdit* amountBox() const override { return TxtBavliDapim; }
    // The daily folio studies one folio a day, whatever the box says.
    bool addAllowed() const override;
    // The daily folio ends where the cycle does; there is no amount to plan.
    bool plannerAvailable() const override;
    Refusal plannerRefusal() const override;

    // Shows the tractate and folio the daily cycle studies on a day (a day number).
    void showDailyCycleDay(std::int32_t day);
    // The daily folio option is chosen.
    bool dailyCycle() const;

  signals:
    // An option was chosen: the daily folio or another. The window answers for the controls it
    // shares: the weekdays, the end date and the planner.
    void dailyCycleChosen(bool chosen);

  private:
    void OptBavli_Click(int Index);
    void OptBavliDaf_Click(int Index);
    void CmbBavliMas_Click();

    std::array<QRadioButton*, 4> OptBavli{};
    QLabel* LblCptBavliMas = nullptr;
    QComboBox* CmbBavliMas = nullptr;
    QLabel* LblCptBavliDaf = nullptr;
    QComboBox* CmbBavliDaf = nullptr;
    std::array<QRadioButton*, 2> OptBavliDaf{};
    QLineEdit* TxtBavliDapim = nullptr;
    QLabel* LblCptBavliPDay = nullptr;
};

} // namespace darvona
