#pragma once

#include "window/BookPanel.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace darvona {

// Mishnayot: start at a mishna, limit to the tractate or from a mishna to the end of its order;
// mishnayot or chapters a day.
class MishnaPanel : public BookPanel {
    Q_OBJECT

  public:
    explicit MishnaPanel(QWidget* parent = nullptr);

    BookEntry entry() const override;
    void showEntry(const BookEntry& entry) override;
    void fill() override;
    void applyLanguage(bool english) override;
    QLineEdit* amountBox() const override { return TxtMishnayot; }

  private:
    void CmbMasechet_Click();
    void CmbPerek_Click();
    void OptMishna_Click(int Index);
    void OptMishPerek_Click(int Index);
    void enableMishnaChoice();

    std::array<QRadioButton*, 3> OptMishna{};
    QLabel* LblCptMishnaMas = nullptr;
    QComboBox* CmbMasechet = nullptr;
    QLabel* LblCptMishnaPerek = nullptr;
    QComboBox* CmbPerek = nullptr;
    QLabel* LblCptMishnaMishna = nullptr;
    QComboBox* CmbMishna = nullptr;
    std::array<QRadioButton*, 2> OptMishPerek{};
    QLineEdit* TxtMishnayot = nullptr;
    QLabel* LblCptMishnaPDay = nullptr;
};

} // namespace darvona
