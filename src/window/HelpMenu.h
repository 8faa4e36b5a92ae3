#pragma once

#include <QMenu>

namespace darvona {

// The help menu: the help file and the About window.
class HelpMenu : public QMenu {
    Q_OBJECT
  public:
    explicit HelpMenu(QWidget* parent = nullptr);

    void applyLanguage(bool english);
    // The About window is modal: a schedule run keeps it closed. Help stays readable.
    void setRunning(bool running);

  signals:
    void helpChosen();
    void aboutChosen();

  private:
    QAction* m_help;
    QAction* m_about;
};

} // namespace darvona
