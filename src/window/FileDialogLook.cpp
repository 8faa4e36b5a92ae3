#include "window/FileDialogLook.h"

#include "window/BidiText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace darvona {

namespace {

// The columns of the file system model.
enum Column { kName = 0, kSize = 1, kType = 2, kDate = 3 };

// Room for a name, a size, a type and a date with its time side by side.
constexpr QSize kOwnDialogSize(900, 520);

// Qt's model names a folder's type in English whatever the language.
QString folderType(const QLocale& language) {
    return language.language() == QLocale::Hebrew ? QStringLiteral("תיקייה")
                                                  : QStringLiteral("Folder");
}

} // namespace

QString fileListText(const QFileSystemModel& model, const QModelIndex& index) {
    const QLocale interface;
    switch (index.column()) {
    case kSize:
        // A folder has no size of its own.
        return model.isDir(index) ? QString()
                                  : isolated(interface.formattedDataSize(model.size(index)));
    case kType:
        return isolated(model.isDir(index) ? folderType(interface)
                                           : model.data(index, Qt::DisplayRole).toString());
    case kDate:
        return isolated(interface.toString(model.lastModified(index), QLocale::ShortFormat));
    default:
        return isolated(model.data(index, Qt::DisplayRole).toString());
    }
}

void FileListDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (const auto* model = qobject_cast<const QFileSystemModel*>(index.model()))
        option->text = fileListText(*model, index);
}

void fitOwnFileDialog(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return; // the desktop's own dialog
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (qobject_cast<const QFileSystemModel*>(view->model()))
            view->setItemDelegate(new FileListDelegate(view));
    }
    for (int column : {kSize, kType, kDate})
        details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    dialog.resize(dialog.size().expandedTo(kOwnDialogSize));
}

} // namespace darvona
