/*
 * Runs the save, save-as and open commands of the definitions file through a CommandHost, which
 * supplies the dialogs, the message boxes, the plan, its file name and its folder. Save goes to
 * save-as when the plan has no file; otherwise it asks before writing over a file changed on disk.
 * Both end in SaveTo, which writes the file and marks the plan saved. Loading reads into local
 * copies of the options and list and hands them to the host only after the read succeeds. Errors
 * arrive as PlanError or bad_alloc and are shown as a critical message.
 */
#include "window/DefinitionsCommands.h"

#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "format/FileNames.h"
#include "reporting/ErrorMessages.h"
#include "window/BidiText.h"
#include "window/CommandHost.h"
#include "window/FileLocations.h"
#include "window/NotesText.h"

#include <new>

namespace darvona {

namespace {

// No catalogue key and number 0, so the box shows the error's own text, worded in the interface
// language.
void ShowFailure(CommandHost& host, const PlanError& failure) {
    host.messages(QString(), 0, StyleCritical,
                  QString::fromStdString(ErrorMessage(failure, host.english())));
}

// The file the user chose in the save dialog, settled; empty when the dialog was cancelled.
QString AskSaveName(CommandHost& host) {
    const bool english = host.english();
    // The dialog opens at the plan's own file when there is one, else at the host's dialog folder.
    const QString start = host.planFile().isEmpty() ? host.dialogFolder() : host.planFile();
    const QString path = SettleDefinitionsName(
        host.saveFileName(DefinitionsSaveTitle(english), start, DefinitionsFilters(english)));
    // Only a chosen file updates the remembered folder; a cancelled dialog leaves it as it was.
    if (!path.isEmpty())
        host.rememberFolder(path);
    return path;
}

bool SaveTo(CommandHost& host, const QString& path) {
    try {
        SaveDefinations(ToFsPath(path), host.outputOptions(), host.studyList());
        // The file name is set only after the write succeeded, so a failed save-as keeps the
        // plan's previous file.
        host.setPlanFile(path);
    } catch (const PlanError& failure) {
        ShowFailure(host, failure);
        return false;
    } catch (const std::bad_alloc&) {
        ShowFailure(host, PlanError(ErrorCode::OutOfMemory));
        return false;
    }
    // Reached only when both the write and the name change went through; every failure has already
    // returned false.
    host.planSaved();
    return true;
}

// Tell reports a cancelled dialog with the catalogue message; Return gives back false without a
// word.
enum class OnCancel { Tell, Return };

bool SaveAs(CommandHost& host, OnCancel onCancel) {
    const QString path = AskSaveName(host);
    if (path.isEmpty()) {
        if (onCancel == OnCancel::Tell)
            host.messages(QStringLiteral("CmdSave_Click_Str"), 1, StyleOk);
        return false;
    }
    return SaveTo(host, path);
}

// Another program (`darvona-cli done`, an editor) changed the file since the plan was loaded or
// saved: replacing it would lose that change without a word.
bool MayOverwrite(CommandHost& host) {
    // A file not changed on disk is written over without asking.
    if (!host.planFileChangedOnDisk())
        return true;
    const QString path = isolatedPath(host.planFile());
    const QString question =
        host.english()
            ? QStringLiteral("The definitions file %1 was changed by another program since it "
                             "was loaded or saved. Save over it anyway?")
                  .arg(path)
            : QStringLiteral("קובץ ההגדרות %1 שונה על ידי תוכנה אחרת מאז שנטען או נשמר. "
                             "לשמור עליו בכל זאת?")
                  .arg(path);
    // Only a Yes answer lets the save go on; any other answer returns false and leaves the file
    // untouched.
    return host.messages(QString(), 0, StyleQuestion, question) == AnswerYes;
}

bool Save(CommandHost& host, OnCancel onCancel) {
    // With no file yet there is nothing on disk to compare with, so the overwrite check applies
    // only to a file the plan already has.
    if (host.planFile().isEmpty())
        return SaveAs(host, onCancel);
    if (!MayOverwrite(host))
        return false;
    return SaveTo(host, host.planFile());
}

} // namespace

QString DefinitionsFilters(bool english) {
    if (english)
        return QStringLiteral("Definitions files (*.lst);;All files (*.*)");
    return QStringLiteral("קבצי הגדרות (*.lst);;כל הקבצים (*.*)");
}

QString DefinitionsSaveTitle(bool english) {
    return english ? QStringLiteral("Darvona - Save definitions as")
                   : QStringLiteral("Darvona - הקש שם קובץ לשמירה");
}

QString DefinitionsOpenTitle(bool english) {
    return english ? QStringLiteral("Darvona - Open definitions")
                   : QStringLiteral("Darvona - הקש שם קובץ לפתיחה");
}

QString SettleDefinitionsName(const QString& chosen) {
    // Trimming comes first, so a name of spaces alone counts as a cancelled dialog and comes back
    // empty.
    const QString path = chosen.trimmed();
    if (path.isEmpty())
        return path;
    return QString::fromStdString(CompleteFileName(path.toStdString(), ".lst"));
}

bool CmdSave_Click(CommandHost& host) {
    return Save(host, OnCancel::Tell);
}

bool CmdSaveAs_Click(CommandHost& host) {
    return SaveAs(host, OnCancel::Tell);
}

bool SaveBeforeDropping(CommandHost& host) {
    return Save(host, OnCancel::Return);
}

void CmdOpen_Click(CommandHost& host) {
    // If the changed plan may not be dropped, the command ends before any dialog opens.
    if (!host.mayDiscardPlan())
        return;
    const bool english = host.english();
    const QString path = SettleDefinitionsName(host.openFileName(
        DefinitionsOpenTitle(english), host.dialogFolder(), DefinitionsFilters(english)));
    if (path.isEmpty()) {
        // A cancelled open dialog is told with the catalogue message, and the remembered folder
        // stays as it was.
        host.messages(QStringLiteral("CmdOpen_Click_Str"), 1, StyleOk);
        return;
    }
    host.rememberFolder(path);
    LoadDefinitionsFile(host, path);
}

bool LoadDefinitionsFile(CommandHost& host, const QString& path) {
    // The read goes into copies that start from the current options, so a failure partway leaves
    // the host's options and list untouched.
    OutputOptions options = host.outputOptions();
    StudyList list;
    Notes notes;
    try {
        notes = OpenDefinations(ToFsPath(path), options, list);
    } catch (const PlanError& failure) {
        // Only a load that failed with a PlanError is logged here; running out of memory is only
        // shown.
        qCInfo(lcFiles).noquote() << "could not load the plan" << path;
        ShowFailure(host, failure);
        return false;
    } catch (const std::bad_alloc&) {
        ShowFailure(host, PlanError(ErrorCode::OutOfMemory));
        return false;
    }
    // Reached only after a successful read: the options, list, file name and saved state all
    // change here together.
    host.setOutputOptions(options);
    host.studyList() = std::move(list);
    host.studyListChanged();
    host.setPlanFile(path);
    host.planSaved();
    qCInfo(lcFiles).noquote() << "loaded the plan" << path << "with" << host.studyList().ListCount()
                              << "entries";
    // Values a later version wrote, read here as the default: the plan opens, and the user
    // knows what was read differently.
    if (!notes.empty())
        host.messages(QString(), 0, StyleInformation, NotesText(notes, host.english()));
    return true;
}

} // namespace darvona
