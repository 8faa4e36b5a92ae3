/*
 * Sets up a right-to-left dialog whose text browser fills it edge to edge, and loads the help file
 * at once.
 */
#include "window/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace darvona {

HelpWindow::HelpWindow(QWidget* parent, const QString& helpFile)
    : QDialog(parent), m_helpFile(helpFile), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("FrmHelp"));
    setWindowTitle(QStringLiteral("Darvona - עזרה"));
    setLayoutDirection(Qt::RightToLeft);
    m_browser->setObjectName(QStringLiteral("TxtHelp"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(560, 640);
    showContents();
}

bool HelpWindow::showContents() {
    QFile file(m_helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->setPlainText(QStringLiteral("קובץ העזרה לא נמצא:\n") +
                                QDir::toNativeSeparators(m_helpFile));
        return false;
    }
    // The file is read whole as UTF-8 HTML; links to outside pages open in the system browser
    // rather than in this window.
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace darvona
