#pragma once

#include "window/BookPanel.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace darvona {

// Torah: start at a verse, limit to the book or to a weekly portion, verses or chapters a day;
// or the week's portion, which the calendar places. The portion and the verse follow each other.
class TorahPanel : public BookPanel {
    Q_OBJECT

  public:
    explicit TorahPanel(QWidget* parent = nullptr);

    BookEntry entry() const override;
    void showEntry(const BookEntry& entry) override;
    void fill() override;
    void applyLanguage(bool english) override;
    QLineEdit* amountBox() const override { return TxtTora; }
    // The week's portion needs no amount, and has none to plan.
    bool addAllowed() const override;
    bool plannerAvailable() const override;
    Refusal plannerRefusal() const override;

  private:
    void CmbSeferTora_Click();
    void CmbPerekTora_Click();
    void CmbPasukTora_Click();
    void CmbToraParasha_Click();
    void OptTora_Click(int Index);
    void OptPerekTora_Click(int Index);
    bool weekPortion() const;

    std::array<QRadioButton*, 4> OptTora{};
    QLabel* LblCptToraSefer = nullptr;
    QComboBox* CmbSeferTora = nullptr;
    QLabel* LblCptToraPerek = nullptr;
    QComboBox* CmbPerekTora = nullptr;
    QLabel* LblCptToraPasuk = nullptr;
    QComboBox* CmbPasukTora = nullptr;
    QComboBox* CmbToraParasha = nullptr;
    std::array<QRadioButton*, 3> OptPerekTora{};
    QLineEdit* TxtTora = nullptr;
    QLabel* LblCptToraPDay = nullptr;
    bool m_mirroring = false; // set while a portion or verse choice is mirrored into the other
};

} // namespace darvona
