#pragma once

#include <QStyledItemDelegate>

class QFileDialog;
class QFileSystemModel;
class QModelIndex;

namespace darvona {

// The text of a cell in the file list of Qt's own file dialog: the name, the size, the type or
// the date of a file, sizes and dates in the interface language's formats (the dialog's model
// writes them in the system's, whatever the interface speaks), each in an isolate so that a
// Latin name or unit keeps its order inside a right-to-left list.
QString fileListText(const QFileSystemModel& model, const QModelIndex& index);

// Shows the file list's cells as fileListText gives them.
class FileListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Qt's own file dialog, used where the desktop offers no dialog of its own, made to read
// correctly in the interface language: its list shows fileListText, its columns and its list of
// file types are as wide as what they hold. A desktop's dialog is left as the desktop draws it.
void fitOwnFileDialog(QFileDialog& dialog);

} // namespace darvona
