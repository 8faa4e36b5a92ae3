#pragma once

#include "QtPrinters.h"
#include "window/UserDialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace darvona::test {

// The main window's dialogs answered from a script, with a record of every box shown.
class ScriptedDialogs : public UserDialogs {
  public:
    struct Box {
        QString text;
        int style;
        QString title = {};
        bool rightToLeft = false;
    };

    std::deque<int> answers;   // none left means OK
    std::deque<QString> files; // none left means cancel
    std::vector<Box> boxes;
    std::vector<QUrl> urls;
    bool urlsOpen = true;                         // whether the desktop has a program for the files
    QStringList folders;                          // the folder each file dialog opened in
    std::function<void()> onFileDialog;           // runs while a file dialog would be open
    std::function<void()> onMessage;              // runs while a message box would be open
    std::deque<std::optional<JoinRequest>> joins; // none left means cancel
    std::vector<JoinRequest> joinProposals;

    int message(const QString& text, const QString& title, int style, bool rightToLeft) override {
        boxes.push_back({text, style, title, rightToLeft});
        if (onMessage)
            onMessage();
        if (answers.empty())
            return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString saveFileName(const QString&, const QString& folder, const QString&) override {
        folders << folder;
        return file();
    }
    QString openFileName(const QString&, const QString& folder, const QString&) override {
        folders << folder;
        return file();
    }
    bool openUrl(const QUrl& url) override {
        urls.push_back(url);
        return urlsOpen;
    }
    std::optional<JoinRequest> joinCycle(const JoinRequest& proposal, bool) override {
        joinProposals.push_back(proposal);
        if (joins.empty())
            return std::nullopt;
        const std::optional<JoinRequest> answer = joins.front();
        joins.pop_front();
        return answer;
    }

  private:
    QString file() {
        if (onFileDialog)
            onFileDialog();
        if (files.empty())
            return {};
        const QString name = files.front();
        files.pop_front();
        return name;
    }
};

} // namespace darvona::test
