/*
 * Implements the shared control helpers. They give 1-based access to combo boxes, read the number
 * at the start of a text while stopping at the first non-digit and refusing overflow, convert the
 * core's UTF-8 strings to QString, and size widgets from sample text or twips.
 */
#include "window/ControlHelpers.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "tables/BookCollection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cctype>
#include <limits>

namespace darvona {

QString arrayName(const char* name, int index) {
    // For example, ("OptBavli", 2) gives "OptBavli(2)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void refill(QComboBox* combo, const QStringList& items) {
    {
        // While signals are blocked, the list is filled and left with no item chosen. The later
        // move from -1 to 0 then fires currentIndexChanged exactly once, which runs the list's
        // handler. An empty list stays at -1 and fires nothing.
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(-1);
    }
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

int position(const QComboBox* combo) {
    // currentIndex is -1 when nothing is chosen, which gives position 0.
    return combo->currentIndex() + 1;
}

void choose(QComboBox* combo, int position) {
    // For a list of 5, positions 1 to 5 choose indexes 0 to 4. Positions 0 or 6 leave the current
    // choice as it is.
    if (position >= 1 && position <= combo->count())
        combo->setCurrentIndex(position - 1);
}

QString itemAt(const QComboBox* combo, int position) {
    if (position < 1 || position > combo->count())
        return {};
    return combo->itemText(position - 1);
}

int amountValue(const QLineEdit* box) {
    return leadingNumber(box->text().toStdString());
}

int leadingNumber(const std::string& text) {
    // A long long can hold any value up to INT_MAX multiplied by 10 plus 9, so the overflow check
    // below comes before any wrap-around.
    long long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        // For example, "12ab" gives 12 and "ab" gives 0. "3000000000" passes INT_MAX at its tenth
        // digit and gives 0 rather than a truncated value.
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max())
            return 0;
    }
    return static_cast<int>(value);
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString dayText(std::int32_t day) {
    return fromUtf8(FormatDateText(day));
}

QString numeral(int number, bool withMarks) {
    return fromUtf8(Gimatriya(number, withMarks));
}

QStringList numerals(int count, bool withMarks) {
    QStringList items;
    for (int n = 1; n <= count; ++n)
        items << numeral(n, withMarks);
    return items;
}

QStringList bookNames(const BookCollection& books) {
    QStringList names;
    // Books are numbered from 1, and each name has its surrounding whitespace trimmed.
    for (int b = 1; b <= books.bookCount(); ++b)
        names << fromUtf8(books.bookName(b)).trimmed();
    return names;
}

void makeAmountBox(QLineEdit* box) {
    // Two characters plus a digits-only validator allow 0 to 99. An empty text is also accepted
    // and reads as 0 through amountValue.
    box->setMaxLength(2);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

void fitBoxTo(QLineEdit* box, const QString& sample) {
    // The margins QLineEdit itself leaves around its text.
    constexpr int kTextMargin = 2;
    const QMargins margins = box->textMargins();
    const QFontMetrics metrics(box->font());
    // The text's width is the sample's advance plus the built-in margin on both sides and the
    // box's own text margins. Its height is one line of the box's font.
    const QSize text(metrics.horizontalAdvance(sample) + 2 * kTextMargin + margins.left() +
                         margins.right(),
                     metrics.height());
    // The style adds the frame around that text size, as for a sunken line edit. Only the width is
    // fixed, so the height stays free.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    option.state |= QStyle::State_Sunken;
    box->setFixedWidth(
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, box).width());
}

int twipsX(const QWidget* widget, int twips) {
    // There are 1440 twips in an inch. For example, 720 twips at 96 dpi gives 48 pixels.
    return qRound(static_cast<double>(twips) * widget->logicalDpiX() / 1440.0);
}

int twipsY(const QWidget* widget, int twips) {
    return qRound(static_cast<double>(twips) * widget->logicalDpiY() / 1440.0);
}

} // namespace darvona
