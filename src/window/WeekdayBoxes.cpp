/*
 * Makes one check box per weekday, each named by arrayName from the given name and its index and
 * captioned by a letter, and reads back the ticked ones as a bit set with bit i for box i.
 */
#include "window/WeekdayBoxes.h"

#include "window/ControlHelpers.h"

#include <QCheckBox>

namespace darvona {

QString weekdayLetter(int day) {
    // Day is one-based: day 1 takes the string's first character.
    return QStringLiteral("אבגדהוז").mid(day - 1, 1);
}

WeekdayBoxes makeWeekdayBoxes(const char* name) {
    WeekdayBoxes boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int index = static_cast<int>(i);
        boxes[i] = makeControl<QCheckBox>(arrayName(name, index));
        boxes[i]->setText(weekdayLetter(index + 1));
    }
    return boxes;
}

std::uint8_t tickedDays(const WeekdayBoxes& boxes) {
    std::uint8_t ticked = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            ticked = static_cast<std::uint8_t>(ticked | 1u << i);
    return ticked;
}

} // namespace darvona
