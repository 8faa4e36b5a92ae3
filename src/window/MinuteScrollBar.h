#pragma once

#include <QScrollBar>

namespace darvona {

// A vertical scroll bar over a count of minutes whose top end is the largest value, so the up
// arrow moves the time later.
class MinuteScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    MinuteScrollBar(int largest, int arrowStep, QWidget* parent = nullptr);

    int minutes() const { return maximum() - value(); }
    void setMinutes(int minutes);

  signals:
    void minutesChanged(int minutes);
};

} // namespace darvona
