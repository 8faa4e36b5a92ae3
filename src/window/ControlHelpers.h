#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

// Small helpers the window's handlers share for its selectors, option groups and boxes.
namespace darvona {

class BookCollection;

// A new control with its object name, so tests and other code can find it by name.
template <class Control> Control* makeControl(const QString& name, QWidget* parent = nullptr) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    return control;
}

// The object name of element i of a control array: "OptBavli(2)".
QString arrayName(const char* name, int index);

// Empties the list, adds the items and chooses the first, which runs the list's own handler.
void refill(QComboBox* combo, const QStringList& items);
// 1-based position of the chosen item; 0 when none is chosen.
int position(const QComboBox* combo);
// Chooses the item at a 1-based position; a position outside the list is ignored.
void choose(QComboBox* combo, int position);
// Item text at a 1-based position; empty outside the list.
QString itemAt(const QComboBox* combo, int position);

// Index of the chosen button of a group, -1 when none is.
template <std::size_t N> int chosenIndex(const std::array<QRadioButton*, N>& group);

// The number an amount box's text begins with; 0 for empty or non-digit text.
int amountValue(const QLineEdit* box);
// The number a text begins with, as the display reads numeric fields: 0 when it does not start
// with a digit or is too large for an int, so fields edited by hand in a file render without
// failing.
int leadingNumber(const std::string& text);

QString fromUtf8(const std::string& text);
// The calendar's date text of a day number, DD/MM/YYYY.
QString dayText(std::int32_t day);
// A Hebrew numeral with or without geresh and gershayim.
QString numeral(int number, bool withMarks);
// The numerals 1 to count, as a selector lists them.
QStringList numerals(int count, bool withMarks);
// The names of a collection's books, in its order.
QStringList bookNames(const BookCollection& books);

// Amount boxes take at most two digits.
void makeAmountBox(QLineEdit* box);
// A box as wide as `sample` needs, instead of the twenty-odd characters of every line edit, so
// that short values leave their room to the rest of the window.
void fitBoxTo(QLineEdit* box, const QString& sample);
// A date box holds a date in any form people type, with a character to spare.
inline const QString kDateSample = QStringLiteral("00/00/00000");

// Twips (1/1440 inch) to pixels on the widget's screen.
int twipsX(const QWidget* widget, int twips);
int twipsY(const QWidget* widget, int twips);

template <std::size_t N> int chosenIndex(const std::array<QRadioButton*, N>& group) {
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

// Creates the buttons of an option group, named "name(i)"; a click on button i calls
// handler(i). Choosing a button in code does not call it: the caller runs the handler itself.
template <std::size_t N, class Handler>
void makeOptionGroup(std::array<QRadioButton*, N>& group, const char* name, QObject* owner,
                     Handler handler) {
    auto* buttons = new QButtonGroup(owner);
    for (std::size_t i = 0; i < N; ++i) {
        group[i] = makeControl<QRadioButton>(arrayName(name, static_cast<int>(i)));
        buttons->addButton(group[i], static_cast<int>(i));
    }
    QObject::connect(buttons, &QButtonGroup::idClicked, owner, handler);
}

} // namespace darvona
