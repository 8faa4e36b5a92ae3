#pragma once

#include "format/OutputOptions.h"

#include <QGroupBox>

#include <vector>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace darvona {

// The schedule's properties: its format, one button for every format of the table, the columns
// and separator of the personal format, the calendar file's reminder, the festivals, and whether
// the plan is kept outside the Land of Israel (a setting of the plan, shown here beside the
// others). A format enables only the options it uses.
class OutputOptionsFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit OutputOptionsFrame(QWidget* parent = nullptr);

    OutputOptions options() const;
    // Shows the options with the same enabling effects as the user's clicks.
    void setOptions(const OutputOptions& options);
    bool outsideIsrael() const;
    void setOutsideIsrael(bool outside);

    void applyLanguage(bool english);

  signals:
    // The user changed an option (a click, or an edit finished); options are saved with the plan.
    void changedByUser();
    void outsideIsraelChanged(bool outside);

  private:
    int addFormatButtons(QGridLayout* grid);
    void addColumnOptions(QGridLayout* grid, int firstRow);
    QHBoxLayout* createReminderRow();
    void formatChosen();
    void groupingClicked();
    void reportUserChanges();

    // One button per format of the table, by format number.
    std::vector<QRadioButton*> m_formats;
    QCheckBox* m_weekDay = nullptr;
    QCheckBox* m_hebrewDate = nullptr;
    QCheckBox* m_gregorianDate = nullptr;
    QCheckBox* m_time = nullptr;
    QCheckBox* m_duration = nullptr;
    QCheckBox* m_bookName = nullptr;
    QCheckBox* m_grouping = nullptr;
    QCheckBox* m_festivals = nullptr;
    QCheckBox* m_outsideIsrael = nullptr;
    QLabel* m_splitLabel = nullptr;
    QLineEdit* m_split = nullptr;
    // The calendar file's reminder: "תזכורת [minutes] דקות לפני", empty for none.
    QLabel* m_reminderLabel = nullptr;
    QLineEdit* m_reminder = nullptr;
    QLabel* m_reminderMinutes = nullptr;
    // The printed layout and paper: chosen in the print preview, kept with the other options.
    PrintLayout m_printLayout = PrintLayout::Month;
    PaperSize m_paper = PaperSize::A4;
};

} // namespace darvona
