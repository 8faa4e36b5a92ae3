/*
 * Stands in for the window behind the commands. Each CommandHost call either returns a public
 * field or pops the next answer from a public queue, and records what it was given in public
 * vectors, counters or fields. A test fills the queues and fields first, runs a command, then
 * reads the records. An empty queue gives the answer of a dismissed dialog: an empty name for file
 * dialogs, OK for messages. The Entry helper builds a typed entry from stored field texts for such
 * tests.
 */
#pragma once

#include "QtPrinters.h"
#include "format/EntryCodec.h"
#include "window/CommandHost.h"
#include "window/MessageCatalogue.h"

#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

namespace darvona::test {

// A window stand-in for the commands: scripted dialog answers, and a record of what was shown.
class FakeCommandHost : public CommandHost {
  public:
    // One record for each messages call, kept in call order.
    struct Shown {
        QString key; // stem and number, e.g. "CmdDo_Click_Str5"; "0" for free text
        // The style passed to messages, unchanged.
        int style;
        // The message as MessageText formats it, in the language that inEnglish selects.
        QString text;
    };

    // Handed out by reference, so a command's edits land here for the test to inspect.
    StudyList list;
    OutputOptions options;
    bool inEnglish = false;

    std::deque<QString> fileAnswers; // each dialog takes the next; none left means cancel
    std::deque<int> messageAnswers;  // none left means OK
    std::vector<Shown> shown;
    QStringList dialogTitles, dialogFilters;
    std::vector<QUrl> openedUrls;
    // What openUrl reports back; false lets a test act out a desktop that cannot open the link.
    bool urlsOpen = true;
    QString folder = QStringLiteral("/start");
    // dialogFolders gets the start folder of each file dialog; rememberedFiles gets each path
    // passed to rememberFolder.
    QStringList dialogFolders, rememberedFiles;
    bool discardAllowed = true; // the answer of the unsaved-plan question
    int discardQuestions = 0, savedMarks = 0;
    std::vector<int> selectedRows;
    // Each call appends, so a test sees the whole on and off sequence, not only the last state.
    std::vector<bool> runningStates, busyStates;
    int listChanges = 0;
    QString plan; // the definitions file of the plan
    // Stays -1 until setProgress is called.
    int lastProgress = -1;
    EndDateForm endDateForm; // what the planner reads
    // Only the amount is kept; showPlannedAmount drops its second argument.
    std::vector<int> plannedAmounts;
    std::vector<ToleranceKind> focusedTolerances;
    // Runs after the row is recorded, so a test can act in the middle of a command that selects
    // rows.
    std::function<void(int)> onSelectRow;

    StudyList& studyList() override { return list; }
    OutputOptions outputOptions() const override { return options; }
    void setOutputOptions(const OutputOptions& o) override { options = o; }
    void studyListChanged() override { ++listChanges; }
    bool english() const override { return inEnglish; }

    int messages(const QString& subName, int numT, int style, const QString& str1,
                 const QString& str2) override {
        const std::string text = MessageText(subName.toStdString(), numT, inEnglish,
                                             str1.toStdString(), str2.toStdString());
        // The key joins stem and number with no separator, so a stem "X_" with number 5 gives
        // "X_5".
        shown.push_back({subName + QString::number(numT), style, QString::fromStdString(text)});
        // An empty script answers AnswerOk.
        return next(messageAnswers, int(AnswerOk));
    }
    QString saveFileName(const QString& title, const QString& start,
                         const QString& filters) override {
        return fileDialog(title, start, filters);
    }
    QString openFileName(const QString& title, const QString& start,
                         const QString& filters) override {
        return fileDialog(title, start, filters);
    }
    bool openUrl(const QUrl& url) override {
        openedUrls.push_back(url);
        return urlsOpen;
    }
    QString dialogFolder() const override { return folder; }
    void rememberFolder(const QString& file) override { rememberedFiles << file; }
    bool mayDiscardPlan() override {
        ++discardQuestions;
        return discardAllowed;
    }
    void planSaved() override { ++savedMarks; }
    QString planFile() const override { return plan; }
    void setPlanFile(const QString& path) override { plan = path; }

    EndDateForm readEndDateForm() override { return endDateForm; }
    void showPlannedAmount(int amount, std::optional<std::int32_t>) override {
        plannedAmounts.push_back(amount);
    }
    void focusTolerance(ToleranceKind kind) override { focusedTolerances.push_back(kind); }

    void setRunning(bool running) override { runningStates.push_back(running); }
    void selectRow(int row) override {
        selectedRows.push_back(row);
        if (onSelectRow)
            onSelectRow(row);
    }
    void setBusy(bool busy) override { busyStates.push_back(busy); }
    void setProgress(int n) override { lastProgress = n; }

    // Keys in the order the messages were shown, so a test can compare the whole sequence at once.
    QStringList shownKeys() const {
        QStringList keys;
        for (const Shown& s : shown)
            keys << s.key;
        return keys;
    }

  private:
    // Save and open dialogs both record here, so an index into the start folders, titles and
    // filters gives the same dialog.
    QString fileDialog(const QString& title, const QString& start, const QString& filters) {
        dialogFolders << start;
        dialogTitles << title;
        dialogFilters << filters;
        return next(fileAnswers, QString());
    }
    // Pops the front answer; when the queue is empty it is left as it is and none is returned.
    template <typename T> static T next(std::deque<T>& answers, T none) {
        if (answers.empty())
            return none;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A study entry read from its stored fields 1 to 15.
inline TypedEntry Entry(std::initializer_list<const char*> fields) {
    StudyEntry stored;
    // Fields are numbered from 1 in list order, so three strings fill fields 1 to 3; later fields
    // are not set here.
    int k = 1;
    for (const char* field : fields)
        stored.setField(k++, field);
    // Decodes the stored fields into a typed entry, so a test can build entries from their stored
    // text.
    return ReadEntry(stored, 0);
}

} // namespace darvona::test
