#pragma once

#include <QObject>

class QLineEdit;

namespace darvona {

// Selects a box's whole text when the box gets the focus, so what the user types replaces it.
class SelectAllOnFocus : public QObject {
    Q_OBJECT
  public:
    explicit SelectAllOnFocus(QObject* parent) : QObject(parent) {}

    void watch(QLineEdit* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace darvona
