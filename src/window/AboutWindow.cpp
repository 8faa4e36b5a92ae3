/*
 * Builds the About dialog's picture at run time, cuts the window's outline from it and lays
 * fixed-position controls over it. AboutBackground fills a fixed-size image with the outside
 * colour and paints a parchment scroll and an open book on it. ShapeFromPicture turns every pixel
 * that differs from the top-left one into the window's mask, and paintEvent draws the same image
 * beneath the controls. A double click on the contact box opens a mailto URL through the opener
 * that was passed in, and showEvent centres the dialog on its parent's window.
 */
#include "window/AboutWindow.h"

#include "format/ProgramVersion.h"
#include "window/ErrorLog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>

namespace darvona {

namespace {

// The colour the picture leaves outside its outline; it never occurs inside.
constexpr QRgb kOutside = qRgb(255, 0, 255);
// Size of both the picture and the window; every control position below is measured in these
// pixels.
constexpr QSize kPictureSize(440, 300);

void DrawParchment(QPainter& painter, const QRect& area) {
    // Unsmoothed, so the edge pixels are either the outside colour or the parchment's and the
    // shape has no tinted fringe.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient paper(area.topLeft(), area.bottomRight());
    paper.setColorAt(0, QColor(250, 240, 212));
    paper.setColorAt(1, QColor(228, 207, 160));
    painter.setPen(QPen(QColor(120, 82, 40), 3));
    painter.setBrush(paper);
    painter.drawRoundedRect(area, 36, 36);
    // The two rolled ends of the scroll.
    painter.setBrush(QColor(150, 104, 52));
    // With the area QRect(10, 10, 420, 280), the left end covers x 4 to 25 and the right end
    // covers x 414 to 435. Both stay inside the 440-pixel width, so pixel (0, 0), which
    // ShapeFromPicture reads as the outside colour, is never painted.
    painter.drawRoundedRect(QRect(area.left() - 6, area.top() + 20, 22, area.height() - 40), 10,
                            10);
    painter.drawRoundedRect(QRect(area.right() - 15, area.top() + 20, 22, area.height() - 40), 10,
                            10);
}

// Draws two mirrored pages from the spine at `centre`: side -1 is the left page and +1 is the
// right.
void DrawOpenBook(QPainter& painter, const QPointF& centre) {
    // Smoothing is safe here because the book, which spans y 48 to 100 around centre y 62, lies
    // wholly on the parchment and blends with it, never with the outside colour.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(90, 60, 30), 2));
    painter.setBrush(QColor(255, 252, 240));
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(centre);
        page.cubicTo(centre + QPointF(side * 20, -14), centre + QPointF(side * 46, -10),
                     centre + QPointF(side * 60, -4));
        page.lineTo(centre + QPointF(side * 60, 34));
        page.cubicTo(centre + QPointF(side * 46, 28), centre + QPointF(side * 20, 24),
                     centre + QPointF(0, 38));
        page.closeSubpath();
        painter.drawPath(page);
        // Four ruled lines on each page, at 4, 11, 18 and 25 pixels below the centre, each falling
        // 2 pixels toward the page's edge.
        for (int line = 0; line < 4; ++line) {
            const qreal y = 4 + line * 7;
            painter.drawLine(centre + QPointF(side * 12, y), centre + QPointF(side * 50, y + 2));
        }
    }
}

} // namespace

// Scans each row in alternating runs: it skips pixels of the outside colour, then collects the
// next inside run as a rectangle one pixel high. For example, the row outside, in, in, outside, in
// gives (1, y, 2, 1) and (4, y, 1, 1). A null image gives an empty region.
QRegion ShapeFromPicture(const QImage& picture) {
    QRegion shape;
    if (picture.isNull())
        return shape;
    // Requires the top-left pixel to be outside the shape; otherwise the shape is inverted.
    const QRgb outside = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            while (x < picture.width() && picture.pixel(x, y) == outside)
                ++x;
            const int start = x;
            while (x < picture.width() && picture.pixel(x, y) != outside)
                ++x;
            // A row that ends in outside pixels leaves an empty run at the end, which is not
            // added.
            if (x > start)
                shape += QRect(start, y, x - start, 1);
        }
    }
    return shape;
}

QImage AboutBackground() {
    // RGB32 has no alpha channel, so the comparisons with kOutside in ShapeFromPicture are exact
    // colour matches.
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(kOutside);
    QPainter painter(&picture);
    DrawParchment(painter, QRect(QPoint(10, 10), kPictureSize - QSize(20, 20)));
    // Centred horizontally at x 220, above the title that starts at y 108.
    DrawOpenBook(painter, QPointF(kPictureSize.width() / 2.0, 62));
    return picture;
}

// The address is set as the path, trimmed, rather than joined onto a string, so characters in it
// are not parsed as URL syntax.
QUrl MailUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address.trimmed());
    return url;
}

AboutWindow::AboutWindow(QWidget* parent, QString contactAddress, UrlOpener openUrl)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_picture(AboutBackground()),
      m_openUrl(std::move(openUrl)) {
    // A caller may supply its own opener; an empty one falls back to the desktop's URL handler.
    if (!m_openUrl)
        m_openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("Darvona"));
    setModal(true);
    setLayoutDirection(Qt::RightToLeft);
    // The fixed size must come before the mask and the labels: the mask's pixels must line up with
    // the widget's, and each label's width derives from width(), which is 440 here, giving
    // 360-pixel labels.
    setFixedSize(m_picture.size());
    setMask(ShapeFromPicture(m_picture));

    auto* title = new QLabel(QStringLiteral("Darvona"), this);
    title->setGeometry(40, 108, width() - 80, 44);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* purpose = new QLabel(QStringLiteral("לוח לימוד אישי לפי תוכנית הלימוד שלך"), this);
    purpose->setGeometry(40, 152, width() - 80, 26);
    purpose->setAlignment(Qt::AlignCenter);

    LblVer = new QLabel(QStringLiteral("גירסה: ") +
                            QString::fromUtf8(ProgramVersion().data(), ProgramVersion().size()),
                        this);
    LblVer->setObjectName(QStringLiteral("LblVer"));
    LblVer->setGeometry(40, 180, width() - 80, 24);
    LblVer->setAlignment(Qt::AlignCenter);

    TxtMail = new QLineEdit(contactAddress.trimmed(), this);
    TxtMail->setObjectName(QStringLiteral("TxtMail"));
    TxtMail->setReadOnly(true);
    TxtMail->setAlignment(Qt::AlignCenter);
    // The address reads left to right inside the right-to-left dialog.
    TxtMail->setLayoutDirection(Qt::LeftToRight);
    TxtMail->setToolTip(QStringLiteral("הקלקה כפולה לשליחת דואר"));
    TxtMail->setGeometry(110, 210, width() - 220, 26);
    // With no configured address, the box is hidden and so cannot be double-clicked.
    TxtMail->setVisible(!TxtMail->text().isEmpty());
    // The dialog filters the box's events so that it sees the double click before the box does.
    TxtMail->installEventFilter(this);

    CmdClose = new QPushButton(QStringLiteral("סגור"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    // Centred: with a width of 440, this gives (440 - 90) / 2 = 175.
    CmdClose->setGeometry((width() - 90) / 2, 246, 90, 28);
    CmdClose->setDefault(true);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtMail && event->type() == QEvent::MouseButtonDblClick) {
        m_openUrl(MailUrl(TxtMail->text()));
        // Returning true consumes the double click, so the box does not also act on it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole picture is drawn; the mask hides the part outside the outline.
    painter.drawImage(0, 0, m_picture);
}

void AboutWindow::showEvent(QShowEvent* event) {
    // Without a parent, the dialog keeps the position Qt gives it; otherwise it is centred on the
    // parent's top-level window.
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace darvona
