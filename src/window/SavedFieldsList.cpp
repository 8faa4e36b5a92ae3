/*
 * Fills a fixed-height list, four rows tall, with one row per plan entry, made from the fields
 * SavedFields gives for that entry.
 */
#include "window/SavedFieldsList.h"

#include "format/DefinitionsFile.h"
#include "format/StudyEntry.h"
#include "window/ControlHelpers.h"

namespace darvona {

namespace {

constexpr int kShownRows = 4;

} // namespace

SavedFieldsList::SavedFieldsList(QWidget* parent) : NewListBox(parent) {
    setObjectName(QStringLiteral("NLstNum"));
    setColumns(StudyEntry::kFieldCount);
    setFixedHeight(heightForRows(kShownRows));
}

void SavedFieldsList::showRows(const StudyList& list) {
    QList<QStringList> rows;
    for (int row = 0; row < list.ListCount(); ++row) {
        const StudyEntry saved = SavedFields(list, row);
        QStringList fields;
        // Fields are numbered from 1 up to kFieldCount.
        for (int k = 1; k <= StudyEntry::kFieldCount; ++k)
            fields << fromUtf8(saved.field(k));
        rows << fields;
    }
    // An empty plan clears the list instead of passing setArLst no rows.
    if (rows.isEmpty())
        Clear();
    else
        setArLst(rows);
}

} // namespace darvona
