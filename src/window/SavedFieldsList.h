#pragma once

#include "listcontrol/NewListBox.h"
#include "plan/StudyList.h"

namespace darvona {

// Shows developers the fields each entry of the plan is saved with, one row per entry.
class SavedFieldsList : public NewListBox {
    Q_OBJECT
  public:
    explicit SavedFieldsList(QWidget* parent = nullptr);

    void showRows(const StudyList& list);
};

} // namespace darvona
