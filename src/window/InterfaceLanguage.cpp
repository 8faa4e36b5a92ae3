#include "window/InterfaceLanguage.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace darvona {

namespace {

// Qt's styles draw with the application's reading direction, not the widget's: a right-to-left
// option button in a left-to-right program shows "התחל ב:" with its colon on the wrong side, and
// a right-to-left drop-down list opens with its items against the left edge. This style gives
// every control the direction of the widget it belongs to, and every caption the direction of
// its own text, as labels already have.
class DirectionStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const Qt::LayoutDirection before = painter->layoutDirection();
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->setLayoutDirection(before);
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override {
        const Qt::LayoutDirection before = painter->layoutDirection();
        painter->setLayoutDirection(Qt::LayoutDirectionAuto);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        painter->setLayoutDirection(before);
    }
};

void useDirectionStyle() {
    if (dynamic_cast<DirectionStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new DirectionStyle(QApplication::style()->name()));
}

// Qt's Hebrew texts, while the Hebrew interface is applied. A missing translation file leaves
// Qt's texts in English and nothing else changes.
void useQtTexts(bool english) {
    static QPointer<QTranslator> hebrew;
    if (english) {
        if (hebrew) {
            QCoreApplication::removeTranslator(hebrew);
            delete hebrew;
        }
        return;
    }
    if (hebrew)
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_he"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        hebrew = translator;
    else
        delete translator;
}

} // namespace

void ApplyApplicationLanguage(bool english) {
    useDirectionStyle();
    useQtTexts(english);
    // Dates, sizes and file types in the file dialog come in the interface language too.
    QLocale::setDefault(english ? QLocale::system() : QLocale(QLocale::Hebrew, QLocale::Israel));
    QGuiApplication::setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
}

} // namespace darvona
