#pragma once

#include <QMenu>

namespace darvona {

// "שפה / Language": the interface language, named in both languages so that either reader finds
// it, for everyone.
class LanguageMenu : public QMenu {
    Q_OBJECT
  public:
    explicit LanguageMenu(QWidget* parent = nullptr);

    // Ticks the language shown and names the menu with the language's own first.
    void applyLanguage(bool english);

  signals:
    void languageChosen(bool english);

  private:
    QAction* m_hebrew;
    QAction* m_english;
};

} // namespace darvona
