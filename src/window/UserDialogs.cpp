#include "window/UserDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace darvona {

namespace {

constexpr int kButtonMask = 0x0F;
constexpr int kIconMask = 0xF0;
// Qt's own file dialog speaks the interface language and reads in its direction; the desktop's
// dialog follows the desktop's language instead.
constexpr QFileDialog::Options kOwnDialog = QFileDialog::DontUseNativeDialog;

// A pattern such as "(*.lst)" after a Hebrew caption shows its characters reordered in a
// right-to-left list, so the Hebrew dialog names file types by their captions alone; the
// patterns still choose the files.
QFileDialog::Options dialogOptions() {
    return QGuiApplication::isRightToLeft() ? kOwnDialog | QFileDialog::HideNameFilterDetails
                                            : kOwnDialog;
}

QMessageBox::Icon iconOf(int style) {
    switch (style & kIconMask) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int answerCode(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return AnswerOk;
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    default:
        return AnswerCancel;
    }
}

} // namespace

int QtUserDialogs::message(const QString& text, const QString& title, int style, bool rightToLeft) {
    QMessageBox box(iconOf(style), title, text, QMessageBox::NoButton, m_parent);
    box.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if ((style & kButtonMask) == StyleYesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.exec();
    return answerCode(box.standardButton(box.clickedButton()));
}

QString QtUserDialogs::saveFileName(const QString& title, const QString& folder,
                                    const QString& filters) {
    return QFileDialog::getSaveFileName(m_parent, title, folder, filters, nullptr, dialogOptions());
}

QString QtUserDialogs::openFileName(const QString& title, const QString& folder,
                                    const QString& filters) {
    return QFileDialog::getOpenFileName(m_parent, title, folder, filters, nullptr, dialogOptions());
}

bool QtUserDialogs::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace darvona
