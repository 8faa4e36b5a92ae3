#pragma once

#include <QGroupBox>
#include <QString>

class QListWidget;

namespace darvona {

// "בחר ספר:": the eight books by their place in the list, which is the order of the book
// numbers; the names follow the interface language, the places never change.
class BookChooser : public QGroupBox {
    Q_OBJECT
  public:
    explicit BookChooser(QWidget* parent = nullptr);

    // The chosen book's place, 0-7; -1 while none is chosen.
    int chosenBook() const;
    void chooseBook(int book);
    // The name the chooser shows for the book at a place, in the interface language.
    QString bookName(int book) const;

    void applyLanguage(bool english);

  signals:
    void bookChosen(int book);

  private:
    void fitToNames();

    QListWidget* m_books;
};

} // namespace darvona
