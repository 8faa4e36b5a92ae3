#pragma once

#include "plan/JoinCycle.h"

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

namespace darvona {

// Answer codes of a message box.
enum MessageAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };
// Box styles: buttons plus icon.
enum MessageStyle {
    StyleOk = 0,
    StyleYesNoCancel = 3,
    StyleCritical = 16,
    StyleQuestion = 35,
    StyleInformation = 64
};

// Every question, message and file choice the window puts to the user goes through this
// interface, so tests can answer them without a modal box.
class UserDialogs {
  public:
    // style is a MessageStyle (buttons plus icon); the result a MessageAnswer, Cancel also when
    // the box is closed.
    virtual int message(const QString& text, const QString& title, int style, bool rightToLeft) = 0;
    // filters: "Description (*.ext)" entries separated by ";;". folder: where the dialog opens,
    // or a file, whose folder it opens in with the file's name proposed. Empty text when
    // cancelled.
    virtual QString saveFileName(const QString& title, const QString& folder,
                                 const QString& filters) = 0;
    virtual QString openFileName(const QString& title, const QString& folder,
                                 const QString& filters) = 0;
    // Opens the file with the program the desktop has for its type; false when none did.
    virtual bool openUrl(const QUrl& url) = 0;
    // Which world cycle to join and how, the dialog starting from `proposal`; none when the
    // user cancels.
    virtual std::optional<JoinRequest> joinCycle(const JoinRequest& proposal, bool english) = 0;

    virtual ~UserDialogs() = default;
};

// The real boxes and dialogs, modal over the given window.
class QtUserDialogs : public UserDialogs {
  public:
    explicit QtUserDialogs(QWidget* parent) : m_parent(parent) {}

    int message(const QString& text, const QString& title, int style, bool rightToLeft) override;
    QString saveFileName(const QString& title, const QString& folder,
                         const QString& filters) override;
    QString openFileName(const QString& title, const QString& folder,
                         const QString& filters) override;
    bool openUrl(const QUrl& url) override;
    std::optional<JoinRequest> joinCycle(const JoinRequest& proposal, bool english) override;

  private:
    QWidget* m_parent;
};

} // namespace darvona
