/*
 * Tests how file dialogs show their file list under the Hebrew interface. fileListText gives the
 * text of a QFileSystemModel cell, with the name, size, date and type each wrapped in a
 * first-strong isolate (U+2068 to U+2069) so it keeps its own direction inside right-to-left text.
 * The size and date are formatted in the default locale rather than the system's. Qt's own dialog,
 * opened through QtUserDialogs, shows its list with FileListDelegate and sizes its date column to
 * its contents.
 */
#include "window/FileDialogLook.h"

#include "QtPrinters.h"
#include "TempDir.h"
#include "window/UserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace darvona {
namespace {

constexpr QChar kIsolate(0x2068);
constexpr QChar kPopIsolate(0x2069);

QString Isolated(const QString& text) {
    return kIsolate + text + kPopIsolate;
}

// The Hebrew interface sets the default locale; the model writes in the system's.
class FileDialogLookTest : public ::testing::Test {
  protected:
    // A folder and a 2048-byte file give the model one row of each kind; the destructor restores
    // the system locale as the default so later tests do not inherit Hebrew.
    FileDialogLookTest() {
        std::filesystem::create_directory(dir.file("plans"));
        test::writeFile(dir.file("week.lst"), std::string(2048, 'x'));
        QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    }
    ~FileDialogLookTest() override { QLocale::setDefault(QLocale::system()); }

    QString inDir(const char* name) const {
        return QString::fromStdString(dir.file(name).string());
    }

    test::TempDir dir;
};

TEST_F(FileDialogLookTest, SizesAndDatesReadInTheInterfaceLanguageEachInAnIsolate) {
    QFileSystemModel model;
    model.setRootPath(inDir(""));
    // QFileSystemModel fills in the background, so the test waits until both rows exist before
    // reading them.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return model.index(inDir("week.lst")).isValid() && model.index(inDir("plans")).isValid();
    }));
    const QModelIndex file = model.index(inDir("week.lst"));
    const QLocale hebrew(QLocale::Hebrew, QLocale::Israel);
    EXPECT_EQ(fileListText(model, file), Isolated("week.lst"));
    // Column 1 is the size, expected in the Hebrew locale's wording for 2048 bytes.
    EXPECT_EQ(fileListText(model, file.siblingAtColumn(1)),
              Isolated(hebrew.formattedDataSize(2048)));
    EXPECT_EQ(fileListText(model, file.siblingAtColumn(3)),
              Isolated(hebrew.toString(model.lastModified(file), QLocale::ShortFormat)));
    const QModelIndex folder = model.index(inDir("plans"));
    // A folder's size cell is empty, with no isolate marks either.
    EXPECT_EQ(fileListText(model, folder.siblingAtColumn(1)), "") << "a folder has no size";
    EXPECT_EQ(fileListText(model, folder.siblingAtColumn(2)), Isolated("תיקייה"))
        << "Qt names it in English";
}

// Where the desktop has no dialog of its own (as here), Qt's shows the list as above, with its
// columns as wide as their texts, and starts at the file it is given.
TEST_F(FileDialogLookTest, QtsOwnDialogShowsTheListSoAndStartsAtTheGivenFile) {
    QtUserDialogs dialogs(nullptr);
    bool seen = false;
    // saveFileName blocks in the dialog's own event loop, so this zero-delay timer runs while the
    // dialog is open; it checks the dialog and rejects it, which makes saveFileName return an
    // empty name. An ASSERT failure leaves only the lambda, and seen then stays false.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* details = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(details, nullptr);
        EXPECT_NE(qobject_cast<FileListDelegate*>(details->itemDelegate()), nullptr);
        EXPECT_EQ(details->header()->sectionResizeMode(3), QHeaderView::ResizeToContents);
        EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(dir.path().string()));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "week.lst");
        seen = true;
        dialog->reject();
    });
    EXPECT_EQ(dialogs.saveFileName("Darvona", inDir("week.lst"), "(*.lst)"), "");
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace darvona
