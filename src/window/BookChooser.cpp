#include "window/BookChooser.h"

#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace darvona {

namespace {

const std::array<std::pair<const char*, const char*>, 8> kBookCaptions = {{
    {"תלמוד בבלי", "Talmud Bavli"},
    {"משניות", "Mishnayot"},
    {"משנה ברורה", "Mishna Berura"},
    {"תורה", "Torah"},
    {"נביאים", "Nevi'im"},
    {"כתובים", "Ketuvim"},
    {"קיצור שו\"ע (הר' גנצפריד)", "Kitzur Shulchan Aruch"},
    {"ספר החינוך", "Sefer HaChinuch"},
}};

constexpr int kEnglishPoints = 10;
constexpr int kHebrewPoints = 12;

} // namespace

BookChooser::BookChooser(QWidget* parent)
    : QGroupBox(parent), m_books(makeControl<QListWidget>("LstSfarim")) {
    setObjectName(QStringLiteral("FramBooks"));
    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < kBookCaptions.size(); ++i)
        m_books->addItem(QString());
    layout->addWidget(m_books);
    setFocusProxy(m_books);
    connect(m_books, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit bookChosen(row);
    });
}

int BookChooser::chosenBook() const {
    return m_books->currentRow();
}

void BookChooser::chooseBook(int book) {
    m_books->setCurrentRow(book);
}

QString BookChooser::bookName(int book) const {
    return m_books->item(book)->text();
}

void BookChooser::applyLanguage(bool english) {
    applyCaptions({{this, "בחר ספר:", "Choose a book:"}}, english);
    for (int i = 0; i < static_cast<int>(kBookCaptions.size()); ++i) {
        const auto& [hebrew, englishText] = kBookCaptions[i];
        m_books->item(i)->setText(inLanguage(english, hebrew, englishText));
    }
    // The names are Hebrew in both languages' order of places.
    m_books->setLayoutDirection(Qt::RightToLeft);
    setPointSize(m_books, english ? kEnglishPoints : kHebrewPoints);
    fitToNames();
}

// As wide as the longest name and tall enough for all eight, so the list needs no scroll bar
// and leaves the rest of the row to the panels and the dates.
void BookChooser::fitToNames() {
    const int frame = 2 * m_books->frameWidth();
    m_books->setFixedWidth(m_books->sizeHintForColumn(0) + frame +
                           m_books->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_books->setMinimumHeight(m_books->sizeHintForRow(0) * m_books->count() + frame);
}

} // namespace darvona
