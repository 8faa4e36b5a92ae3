#pragma once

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
    std::function<void()> onFileDialog; // runs while a file dialog would be open

    int message(const QString& text, const QString& title, int style, bool rightToLeft) override {
        boxes.push_back({text, style, title, rightToLeft});
        if (answers.empty())
            return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return file(); }
    QString openFileName(const QString&, const QString&, const QString&) override { return file(); }
    void openUrl(const QUrl& url) override { urls.push_back(url); }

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
