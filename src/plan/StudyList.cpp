/*
 * Keeps the plan as rows pairing an entry with the text it was read from, plus the selected row or
 * -1. The row-changing methods adjust the selection so it stays on the row it was on, except
 * removal, which only keeps the index in range. Row access, replace, insert and move check their
 * row numbers and throw std::out_of_range. The settings live beside the rows and survive Clear.
 */
#include "plan/StudyList.h"

#include <algorithm>
#include <stdexcept>

namespace darvona {

void StudyList::AddItem() {
    m_rows.emplace_back();
}

void StudyList::append(TypedEntry entry, std::string sourceText) {
    // Appending never checks or changes the selection.
    m_rows.push_back({std::move(entry), std::move(sourceText)});
}

int StudyList::ListCount() const {
    return static_cast<int>(m_rows.size());
}

void StudyList::checkRow(int row) const {
    if (row < 0 || row >= ListCount())
        throw std::out_of_range("study list row " + std::to_string(row));
}

const TypedEntry& StudyList::entry(int row) const {
    checkRow(row);
    return m_rows[static_cast<std::size_t>(row)].entry;
}

const std::string& StudyList::sourceText(int row) const {
    checkRow(row);
    return m_rows[static_cast<std::size_t>(row)].sourceText;
}

int StudyList::ListIndex() const {
    return m_selected;
}

void StudyList::SetListIndex(int row) {
    // Values outside -1 to ListCount-1 are ignored without an error; -1 clears the selection.
    if (row >= -1 && row < ListCount())
        m_selected = row;
}

void StudyList::SelectIt(int row) {
    SetListIndex(row);
}

void StudyList::replace(int row, TypedEntry entry) {
    checkRow(row);
    Row& changed = m_rows[static_cast<std::size_t>(row)];
    // An identical entry returns early, so its source text is kept.
    if (changed.entry == entry)
        return;
    // What the plan tracks is stored after the fields read, which can stay as they were.
    const bool sameStudy =
        changed.entry.schedule == entry.schedule && changed.entry.values == entry.values;
    changed.entry = std::move(entry);
    if (!sameStudy)
        changed.sourceText.clear();
}

void StudyList::insert(int row, TypedEntry entry) {
    if (row < 0 || row > ListCount())
        throw std::out_of_range("study list insert at " + std::to_string(row));
    m_rows.insert(m_rows.begin() + row, Row{std::move(entry), {}});
    // Inserting at the selected row pushes the selection down with its entry: selected 2, insert
    // at 2, selected 3.
    if (m_selected >= row)
        ++m_selected;
}

void StudyList::RemoveItem(int row) {
    checkRow(row);
    m_rows.erase(m_rows.begin() + row);
    // The index is only clamped. Removing the last row while it is selected moves to the new last
    // row, and removing the only row gives -1.
    if (m_selected >= ListCount())
        m_selected = ListCount() - 1;
}

void StudyList::moveRow(int from, int to) {
    if (from < 0 || from >= ListCount() || to < 0 || to >= ListCount())
        throw std::out_of_range("study list move " + std::to_string(from) + " to " +
                                std::to_string(to));
    const auto first = m_rows.begin();
    // Example with a, b, c, d: moving 1 to 3 gives a, c, d, b, and a selection on d (3) becomes 2.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    if (m_selected == from)
        m_selected = to;
    else if (from < to && m_selected > from && m_selected <= to)
        --m_selected;
    else if (to < from && m_selected >= to && m_selected < from)
        ++m_selected;
}

bool operator==(const StudyList& a, const StudyList& b) {
    // Compares entries only, never source texts or selection.
    const auto sameEntry = [](const StudyList::Row& x, const StudyList::Row& y) {
        return x.entry == y.entry;
    };
    return a.m_settings == b.m_settings && std::equal(a.m_rows.begin(), a.m_rows.end(),
                                                      b.m_rows.begin(), b.m_rows.end(), sameEntry);
}

void StudyList::Clear() {
    m_rows.clear();
    m_selected = -1;
}

} // namespace darvona
