#pragma once

#include "plan/Books.h"
#include "plan/TypedEntry.h"
#include "window/ControlHelpers.h"

#include <QGroupBox>

#include <array>
#include <cstddef>

class QLineEdit;

namespace darvona {

// One book's panel under the book chooser: its own controls, read as a typed entry and loaded
// from one. The window knows its panels only through this interface.
class BookPanel : public QGroupBox {
    Q_OBJECT

  public:
    // Named "Fram(n)", n being the book's place in the chooser.
    explicit BookPanel(Book book, QWidget* parent = nullptr);

    Book book() const { return m_book; }

    // The entry the controls describe, as Add stores it.
    virtual BookEntry entry() const = 0;
    // Sets the controls, in the order their lists depend on each other, so that entry() then
    // gives `entry` back. An entry of another book is ignored.
    virtual void showEntry(const BookEntry& entry) = 0;
    // Fills the selectors from the book's tables; done once, at start-up.
    virtual void fill() = 0;
    // Captions, fonts and reading directions of the panel's own controls; its title is the
    // book's name in the chooser, which the window sets.
    virtual void applyLanguage(bool english) = 0;
    // The box of the amount per day the entry studies, where the end-date planner writes.
    virtual QLineEdit* amountBox() const = 0;
    // Add needs an amount of at least 1.
    virtual bool addAllowed() const;
    // Whether the end-date planner can plan the entry the panel describes.
    virtual bool plannerAvailable() const { return true; }
    // Why it cannot, in both languages, for the planner's tooltip; asked only while it cannot.
    struct Refusal {
        const char* hebrew = "";
        const char* english = "";
    };
    virtual Refusal plannerRefusal() const { return {}; }

  signals:
    void addAllowedChanged(bool allowed);
    // The option chosen changed whether the planner can plan the entry.
    void plannerAvailabilityChanged();

  protected:
    // An amount box takes two digits at most; every change may allow or refuse Add.
    void watchAmountBox(QLineEdit* box);
    void tellAddAllowed();

  private:
    Book m_book;
};

// The code an entry stores for an option group: the chosen button's place, from 1.
template <std::size_t N> int optionCode(const std::array<QRadioButton*, N>& group) {
    return chosenIndex(group) + 1;
}

// Checks the button of a stored code; false, changing nothing, for a code outside the group.
template <std::size_t N> bool checkOption(const std::array<QRadioButton*, N>& group, int code) {
    if (code < 1 || code > static_cast<int>(N))
        return false;
    group[code - 1]->setChecked(true);
    return true;
}

} // namespace darvona
