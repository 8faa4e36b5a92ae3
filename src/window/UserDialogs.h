#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace darvona {

// Every question, message and file choice the window puts to the user goes through this
// interface, so tests can answer them without a modal box.
class UserDialogs {
  public:
    // Box styles: 0 OK, 3 Yes/No/Cancel, 16 OK with the critical icon, 35 Yes/No/Cancel with the
    // question icon, 64 OK with the information icon. Answers: 1 OK, 2 Cancel (or closed),
    // 6 Yes, 7 No.
    virtual int message(const QString& text, const QString& title, int style, bool rightToLeft) = 0;
    // filters: "Description (*.ext)" entries separated by ";;". Empty text when cancelled.
    virtual QString saveFileName(const QString& title, const QString& folder,
                                 const QString& filters) = 0;
    virtual QString openFileName(const QString& title, const QString& folder,
                                 const QString& filters) = 0;
    virtual void openUrl(const QUrl& url) = 0;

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
    void openUrl(const QUrl& url) override;

  private:
    QWidget* m_parent;
};

} // namespace darvona
