#pragma once

#include "window/BookPanel.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace darvona {

// Mishna Berura: by simanim (optionally limited to a topic) counting seifim a day, or by pages
// counting pages a day.
class MishnaBeruraPanel : public BookPanel {
    Q_OBJECT

  public:
    explicit MishnaBeruraPanel(QWidget* parent = nullptr);

    BookEntry entry() const override;
    void showEntry(const BookEntry& entry) override;
    void fill() override;
    void applyLanguage(bool english) override;
    // Seifim a day, or pages a day in the pages mode.
    QLineEdit* amountBox() const override;

  private:
    void CmbSiman_Click();
    void CmbNosim_Click();
    void CmbMBSefer_Click();
    void OptStartMB_Click(int Index);

    std::array<QRadioButton*, 3> OptStartMB{};
    QComboBox* CmbNosim = nullptr;
    QLabel* LblCptMBStartSiman = nullptr;
    QComboBox* CmbSiman = nullptr;
    QLabel* LblCptMBStartSeif = nullptr;
    QComboBox* CmbSeif = nullptr;
    QCheckBox* ChkNosim = nullptr;
    QCheckBox* ChkHalakim = nullptr;
    QLabel* LblMBSeifim = nullptr;
    QLineEdit* TxtSeifim = nullptr;
    QLabel* LblCptMBStartInAmud = nullptr;
    QLabel* LblCptMBHelek = nullptr;
    QComboBox* CmbMBSefer = nullptr;
    QLabel* LblCptMBAmud = nullptr;
    QComboBox* CmbMBAmud = nullptr;
    QLineEdit* TxtMBAmudim = nullptr;
    QLabel* LblCptMBAmudimPDay = nullptr;
};

} // namespace darvona
