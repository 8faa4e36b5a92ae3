#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

class QLineEdit;

namespace darvona {

class DateInput;

// A date box of the window's kind (DateInput: typed in any common form, a month calendar beside
// it, the Hebrew date under it) that tells the day it holds as a day number.
class DayBox : public QWidget {
    Q_OBJECT
  public:
    // The text box is named `name`.
    DayBox(const QString& name, QWidget* parent = nullptr);

    // None while the text is no date.
    std::optional<std::int32_t> day() const;
    void setDay(std::int32_t day);
    QLineEdit* textBox() const { return m_text; }

  signals:
    // The box holds another date, typed or chosen in the calendar.
    void dayChanged(std::int32_t day);

  private:
    QLineEdit* m_text;
    DateInput* m_input;
    std::optional<std::int32_t> m_shown;
};

} // namespace darvona
