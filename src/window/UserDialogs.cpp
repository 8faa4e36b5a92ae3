#include "window/UserDialogs.h"

#include "window/FileDialogLook.h"
#include "window/JoinCycleDialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace darvona {

namespace {

constexpr int kButtonMask = 0x0F;
constexpr int kIconMask = 0xF0;

// The desktop's own file dialog where it has one, as in every other program of the desktop;
// otherwise Qt's, fitted to the interface language. A pattern such as "(*.lst)" after a Hebrew
// caption shows its characters reordered in a right-to-left list, so a Hebrew dialog names file
// types by their captions alone; the patterns still choose the files.
QString chooseFile(QWidget* parent, const QString& title, const QString& start,
                   const QString& filters, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, title, start, filters);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails, QGuiApplication::isRightToLeft());
    fitOwnFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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
    return chooseFile(m_parent, title, folder, filters, QFileDialog::AcceptSave);
}

QString QtUserDialogs::openFileName(const QString& title, const QString& folder,
                                    const QString& filters) {
    return chooseFile(m_parent, title, folder, filters, QFileDialog::AcceptOpen);
}

bool QtUserDialogs::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

std::optional<JoinRequest> QtUserDialogs::joinCycle(const JoinRequest& proposal, bool english) {
    JoinCycleDialog dialog(proposal, english, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

} // namespace darvona
