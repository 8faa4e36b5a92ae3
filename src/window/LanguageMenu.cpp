/*
 * Builds the language menu from two checkable actions in one exclusive group and reports a pick
 * through languageChosen, true for English. applyLanguage is called afterwards to tick the
 * matching action and retitle the menu.
 */
#include "window/LanguageMenu.h"

#include "window/BidiText.h"

#include <QActionGroup>

namespace darvona {

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("MnuLanguage"));
    auto* group = new QActionGroup(this);
    m_hebrew = addAction(QStringLiteral("&עברית"));
    m_hebrew->setObjectName(QStringLiteral("MnuHebrew"));
    m_english = addAction(QStringLiteral("&English"));
    m_english->setObjectName(QStringLiteral("MnuEnglish"));
    for (QAction* language : {m_hebrew, m_english}) {
        language->setCheckable(true);
        group->addAction(language);
    }
    m_hebrew->setChecked(true);
    // Hebrew sends false and English true, so the signal's value matches applyLanguage's argument.
    connect(m_hebrew, &QAction::triggered, this, [this] { emit languageChosen(false); });
    connect(m_english, &QAction::triggered, this, [this] { emit languageChosen(true); });
}

void LanguageMenu::applyLanguage(bool english) {
    (english ? m_english : m_hebrew)->setChecked(true);
    // The interface language's own word comes first and carries the mnemonic; the other language's
    // word is passed through isolated.
    setTitle(english ? QStringLiteral("&Language / ") + isolated(QStringLiteral("שפה"))
                     : QStringLiteral("ש&פה / ") + isolated(QStringLiteral("Language")));
}

} // namespace darvona
