#pragma once

#include <QDialog>
#include <QImage>
#include <QRegion>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QUrl;

namespace darvona {

// The window's outline cut from its picture: every pixel whose colour differs from the top-left
// pixel belongs to the window, collected row by row as one-pixel-high runs.
QRegion ShapeFromPicture(const QImage& picture);

// The About window's background, drawn at run time so the program carries no picture file.
QImage AboutBackground();

// "mailto:" and the address, built as a URL so no text of the address is taken as syntax.
QUrl MailUrl(const QString& address);

// The About window: modal, borderless, Hebrew only, shaped like its picture. The contact address
// box is shown only when an address is configured; a double click on it starts a new message.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit AboutWindow(QWidget* parent, QString contactAddress = DARVONA_CONTACT_ADDRESS,
                         UrlOpener openUrl = {});

    QLabel* LblVer = nullptr;
    QLineEdit* TxtMail = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QImage m_picture;
    UrlOpener m_openUrl;
};

} // namespace darvona
