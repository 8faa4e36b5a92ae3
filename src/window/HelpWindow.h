#pragma once

#include "window/FileLocations.h"

#include <QDialog>

class QTextBrowser;

namespace darvona {

// Shows the program's help file. A missing or unreadable file leaves a short note in the window
// instead of failing: help is never needed for the program to work.
class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent, const QString& helpFile = HelpFilePath());

    // Reads the file again from its beginning (the contents page); false when it is missing.
    bool showContents();

    QTextBrowser* browser() const { return m_browser; }

  private:
    QString m_helpFile;
    QTextBrowser* m_browser;
};

} // namespace darvona
