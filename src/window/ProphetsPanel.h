#pragma once

#include "window/BookPanel.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace darvona {

class BookCollection;

// Nevi'im or Ketuvim: one layout over either collection of books. Start at a verse or limit to
// the book; verses or chapters a day. The controls are named for their collection
// ("CmbSeferNavi", "CmbSeferKtuvim").
class ProphetsPanel : public BookPanel {
    Q_OBJECT

  public:
    // `collection` is Book::Neviim or Book::Ketuvim.
    explicit ProphetsPanel(Book collection, QWidget* parent = nullptr);

    BookEntry entry() const override;
    void showEntry(const BookEntry& entry) override;
    void fill() override;
    void applyLanguage(bool english) override;
    QLineEdit* amountBox() const override { return TxtAmount; }

  private:
    const BookCollection& books() const;
    void CmbSefer_Click();
    void CmbPerek_Click();
    void OptBook_Click(int Index);
    void OptUnit_Click(int Index);

    std::array<QRadioButton*, 2> OptBook{}; // OptNavi, OptKtuvim
    QLabel* LblCptSefer = nullptr;
    QComboBox* CmbSefer = nullptr;
    QLabel* LblCptPerek = nullptr;
    QComboBox* CmbPerek = nullptr;
    QLabel* LblCptPasuk = nullptr;
    QComboBox* CmbPasuk = nullptr;
    std::array<QRadioButton*, 2> OptUnit{}; // OptPerekNavi, OptPerekKtuvim
    QLineEdit* TxtAmount = nullptr;         // TxtNavi, TxtKtuvim
    QLabel* LblCptPDay = nullptr;
};

} // namespace darvona
