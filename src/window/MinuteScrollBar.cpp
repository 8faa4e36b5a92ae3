#include "window/MinuteScrollBar.h"

namespace darvona {

MinuteScrollBar::MinuteScrollBar(int largest, int arrowStep, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setRange(0, largest);
    setSingleStep(arrowStep);
    // A click in the track moves one minute towards the click.
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this,
            [this](int value) { emit minutesChanged(maximum() - value); });
}

void MinuteScrollBar::setMinutes(int minutes) {
    setValue(maximum() - minutes);
}

} // namespace darvona
