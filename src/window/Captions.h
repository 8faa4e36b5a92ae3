#pragma once

#include <initializer_list>

class QObject;
class QString;
class QWidget;

namespace darvona {

// A control's caption in both interface languages, as UTF-8 source text.
struct Caption {
    QObject* control;
    const char* hebrew;
    const char* english;
};

// A text in the interface language chosen, from its UTF-8 source texts.
QString inLanguage(bool english, const char* hebrew, const char* inEnglish);
// The text of a label, button, frame title, menu or menu item.
void setCaption(QObject* control, const QString& text);
// Sets every caption in the language chosen.
void applyCaptions(std::initializer_list<Caption> captions, bool english);
// Sets every control's tooltip in the language chosen; the texts are the tips, not captions.
void applyToolTips(std::initializer_list<Caption> tips, bool english);

// Text boxes and drop-down lists under `root` read right to left in both languages, since what
// they hold is Hebrew.
void keepBoxesRightToLeft(QWidget* root);

void setPointSize(QWidget* widget, int points);

} // namespace darvona
