#pragma once

#include "planner/Replan.h"

#include <QDialog>

#include <cstdint>

class QDialogButtonBox;
class QLabel;
class QRadioButton;

namespace darvona {

class DayBox;

// "תכנן מחדש": from which day an entry goes on, keeping its pace or ending by a date, with the
// amount and the new last study day shown before anything is applied. The result comes from the
// same core function as `darvona-cli replan` (PreviewReplan); the window applies the request.
class ReplanDialog : public QDialog {
    Q_OBJECT
  public:
    // `from` is the day proposed to go on from (a day number).
    ReplanDialog(const StudyList& list, int row, std::int32_t from, bool english,
                 QWidget* parent = nullptr);

    int row() const { return m_row; }
    ReplanRequest request() const;

  private:
    void preview();

    const StudyList& m_list;
    int m_row;
    bool m_english;
    DayBox* m_from;
    QRadioButton* m_keepPace;
    QRadioButton* m_until;
    DayBox* m_untilDate;
    QLabel* m_result;
    QDialogButtonBox* m_buttons;
};

} // namespace darvona
