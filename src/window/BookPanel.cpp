/*
 * Book panel base: names the frame from the book's number, and on every edit of the amount box
 * reports whether Add is allowed, through the virtual addAllowed check that subclasses can widen.
 */
#include "window/BookPanel.h"

#include "window/ControlHelpers.h"

#include <QLineEdit>

namespace darvona {

BookPanel::BookPanel(Book book, QWidget* parent) : QGroupBox(parent), m_book(book) {
    setObjectName(arrayName("Fram", static_cast<int>(book)));
}

bool BookPanel::addAllowed() const {
    return amountValue(amountBox()) > 0;
}

void BookPanel::watchAmountBox(QLineEdit* box) {
    makeAmountBox(box);
    connect(box, &QLineEdit::textChanged, this, &BookPanel::tellAddAllowed);
}

void BookPanel::tellAddAllowed() {
    emit addAllowedChanged(addAllowed());
}

} // namespace darvona
