/*
 * Declares the Kitzur panel, which overrides BookPanel's entry, showEntry, fill, applyLanguage and
 * amountBox, and holds the captions, siman and seif lists and daily amount box it builds.
 */
#pragma once

#include "window/BookPanel.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace darvona {

// Kitzur Shulchan Aruch: start at a siman and seif; seifim a day.
class KitzurPanel : public BookPanel {
    Q_OBJECT

  public:
    explicit KitzurPanel(QWidget* parent = nullptr);

    BookEntry entry() const override;
    void showEntry(const BookEntry& entry) override;
    void fill() override;
    void applyLanguage(bool english) override;
    // Hands out the seifim-per-day box itself.
    QLineEdit* amountBox() const override { return TxtKSHASeifimPDay; }

  private:
    void CmbKSHASiman_Click();

    QLabel* LblCptKSHStart = nullptr;
    QLabel* LblCptKSHChapter = nullptr;
    QComboBox* CmbKSHASiman = nullptr;
    QLabel* LblCptKSHSection = nullptr;
    QComboBox* CmbKSHASeif = nullptr;
    QLabel* LblCptKSHPDay = nullptr;
    QLineEdit* TxtKSHASeifimPDay = nullptr;
};

} // namespace darvona
