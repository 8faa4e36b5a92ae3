#pragma once

#include "plan/PlanSettings.h"
#include "plan/TypedEntry.h"

#include <string>
#include <vector>

namespace darvona {

// The user's plan: study entries in the order they were added or loaded, rows counted from 0.
// It is the authoritative model; the window only displays it.
//
// An entry read from a file keeps the text it was read from for as long as it is not changed, so
// that saving writes that text back: a plan opened and saved keeps what it held, "1/1/2027"
// staying "1/1/2027". Only the definitions file makes and reads that text.
class StudyList {
  public:
    void AddItem(); // appends a row that studies nothing
    // `sourceText` is the file's text for the entry; empty for one made in the program.
    void append(TypedEntry entry, std::string sourceText = {});

    int ListCount() const;
    // Out of range throws std::out_of_range.
    const TypedEntry& entry(int row) const;
    const std::string& sourceText(int row) const;

    // The selected row or -1. Setting a row not below ListCount leaves the selection unchanged.
    int ListIndex() const;
    void SetListIndex(int row);
    void SelectIt(int row);

    // An entry whose study changed no longer has the text it was read from; the same entry, or
    // one whose tracking alone changed, keeps it. Out of range throws std::out_of_range.
    void replace(int row, TypedEntry entry);
    // Puts an entry made in the program at `row`, the rows from there moving down; the selection
    // stays on the entry it was on. Past ListCount throws std::out_of_range.
    void insert(int row, TypedEntry entry);
    void RemoveItem(int row);
    // Moves a row to another place, the rows between shifting by one; the selection stays on the
    // row it was on. Out of range throws std::out_of_range.
    void moveRow(int from, int to);
    // Removes every row; the plan's settings stay.
    void Clear();

    const PlanSettings& settings() const { return m_settings; }
    void setSettings(const PlanSettings& settings) { m_settings = settings; }

    // The same plan: the same entries in the same order and the same settings. The texts the
    // entries were read from are how they are stored, not what they are.
    friend bool operator==(const StudyList& a, const StudyList& b);

  private:
    struct Row {
        TypedEntry entry;
        std::string sourceText;
    };

    void checkRow(int row) const;

    std::vector<Row> m_rows;
    PlanSettings m_settings;
    int m_selected = -1;
};

} // namespace darvona
