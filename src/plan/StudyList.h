#pragma once

#include "plan/PlanSettings.h"
#include "plan/StudyEntry.h"

#include <string>
#include <vector>

namespace darvona {

// The user's plan: study entries in the order they were added or loaded, rows counted from 0.
// It is the authoritative model; the window only displays it.
class StudyList {
  public:
    void AddItem(); // appends an entry with every field empty
    void append(StudyEntry entry);

    // Field of a row; a row or field out of range reads as empty text.
    std::string List(int row, int field) const;
    // Out of range throws std::out_of_range.
    void SetList(int row, int field, std::string text);

    int ListCount() const;
    const StudyEntry& entry(int row) const;

    // The selected row or -1. Setting a row not below ListCount leaves the selection unchanged.
    int ListIndex() const;
    void SetListIndex(int row);
    void SelectIt(int row);

    // Out of range throws std::out_of_range.
    void replace(int row, StudyEntry entry);
    void RemoveItem(int row);
    // Moves a row to another place, the rows between shifting by one; the selection stays on the
    // row it was on. Out of range throws std::out_of_range.
    void moveRow(int from, int to);
    // Removes every row; the plan's settings stay.
    void Clear();

    const PlanSettings& settings() const { return m_settings; }
    void setSettings(const PlanSettings& settings) { m_settings = settings; }

    friend bool operator==(const StudyList& a, const StudyList& b) {
        return a.m_rows == b.m_rows && a.m_settings == b.m_settings;
    }

  private:
    std::vector<StudyEntry> m_rows;
    PlanSettings m_settings;
    int m_selected = -1;
};

} // namespace darvona
