#include "plan/StudyList.h"

#include <algorithm>
#include <stdexcept>

namespace darvona {

void StudyList::AddItem() {
    m_rows.emplace_back();
}

void StudyList::append(StudyEntry entry) {
    m_rows.push_back(std::move(entry));
}

std::string StudyList::List(int row, int field) const {
    if (row < 0 || row >= ListCount())
        return {};
    return m_rows[row].field(field);
}

void StudyList::SetList(int row, int field, std::string text) {
    if (row < 0 || row >= ListCount())
        throw std::out_of_range("study list row " + std::to_string(row));
    m_rows[row].setField(field, std::move(text));
}

int StudyList::ListCount() const {
    return static_cast<int>(m_rows.size());
}

const StudyEntry& StudyList::entry(int row) const {
    return m_rows.at(row);
}

int StudyList::ListIndex() const {
    return m_selected;
}

void StudyList::SetListIndex(int row) {
    if (row >= -1 && row < ListCount())
        m_selected = row;
}

void StudyList::SelectIt(int row) {
    SetListIndex(row);
}

void StudyList::replace(int row, StudyEntry entry) {
    m_rows.at(row) = std::move(entry);
}

void StudyList::RemoveItem(int row) {
    if (row < 0 || row >= ListCount())
        throw std::out_of_range("study list row " + std::to_string(row));
    m_rows.erase(m_rows.begin() + row);
    if (m_selected >= ListCount())
        m_selected = ListCount() - 1;
}

void StudyList::moveRow(int from, int to) {
    if (from < 0 || from >= ListCount() || to < 0 || to >= ListCount())
        throw std::out_of_range("study list move " + std::to_string(from) + " to " +
                                std::to_string(to));
    const auto first = m_rows.begin();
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

void StudyList::Clear() {
    m_rows.clear();
    m_selected = -1;
}

} // namespace darvona
