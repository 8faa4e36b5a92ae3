/*
 * Picks each control's text from a pair of UTF-8 source texts by interface language, writes it as
 * a caption or a tooltip, and sets the reading direction of boxes and the font size of widgets.
 */
#include "window/Captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace darvona {

QString inLanguage(bool english, const char* hebrew, const char* inEnglish) {
    return QString::fromUtf8(english ? inEnglish : hebrew);
}

// The types are tried in turn; QAbstractButton covers push buttons, radio buttons and check boxes.
// A control of any other type is left unchanged.
void setCaption(QObject* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
}

void applyCaptions(std::initializer_list<Caption> captions, bool english) {
    for (const Caption& caption : captions)
        setCaption(caption.control, inLanguage(english, caption.hebrew, caption.english));
}

void applyToolTips(std::initializer_list<Caption> tips, bool english) {
    // Entries whose control is not a widget are skipped.
    for (const Caption& tip : tips)
        if (auto* widget = qobject_cast<QWidget*>(tip.control))
            widget->setToolTip(inLanguage(english, tip.hebrew, tip.english));
}

void keepBoxesRightToLeft(QWidget* root) {
    // findChildren searches recursively, so boxes inside nested layouts and frames are included as
    // well.
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        box->setLayoutDirection(Qt::RightToLeft);
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        combo->setLayoutDirection(Qt::RightToLeft);
}

void setPointSize(QWidget* widget, int points) {
    // The widget's current font is copied so that only the size changes and the family and weight
    // are kept.
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

} // namespace darvona
