#pragma once

#include "window/BookPanel.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace darvona {

// Sefer HaChinuch: start at a portion's mitzva, or take one whole portion; mitzvot a day. Its
// captions are Hebrew in both interface languages.
class ChinuchPanel : public BookPanel {
    Q_OBJECT

  public:
    explicit ChinuchPanel(QWidget* parent = nullptr);

    BookEntry entry() const override;
    void showEntry(const BookEntry& entry) override;
    void fill() override;
    void applyLanguage(bool english) override;
    QLineEdit* amountBox() const override { return TxtChinuchMitsvotPDay; }

  private:
    void CmbChinuchParasha_Click();
    void OptChinuch_Click(int Index);

    std::array<QRadioButton*, 2> OptChinuch{};
    QLabel* LblCptChinuchParasha = nullptr;
    QComboBox* CmbChinuchParasha = nullptr;
    QLabel* LblCptChinuchMitsva = nullptr;
    QComboBox* CmbChinuchMitsva = nullptr;
    QCheckBox* ChkChinuchParashot = nullptr;
    QLabel* LblCptChinuchPDay = nullptr;
    QLineEdit* TxtChinuchMitsvotPDay = nullptr;
};

} // namespace darvona
