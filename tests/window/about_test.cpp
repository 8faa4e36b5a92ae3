/*
 * Tests the about box. ShapeFromPicture turns a picture into a window mask, and the dialog takes
 * its size and mask from its background picture. A double-click on the address hands a mailto link
 * to the opener passed in. MailUrl must keep query text in an address from becoming link headers.
 */
#include "window/AboutWindow.h"

#include "format/ProgramVersion.h"
#include "window/ErrorLog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace darvona {
namespace {

TEST(AboutWindow, ShapeTakesTheRunsOfPixelsUnlikeTheTopLeftOne) {
    // . is the outside colour, # anything else.
    const char* rows[] = {"..##.", "#.#.#", "....."};
    // Outside pixels are magenta, and every other pixel gets its own colour qRgb(y, x, 9), so the
    // shape must follow any colour unlike the top-left one, not one fixed colour.
    QImage picture(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, rows[y][x] == '.' ? qRgb(255, 0, 255) : qRgb(y, x, 9));

    QRegion expected;
    // Row 0 has # at x 2 and 3, one run two pixels wide. Row 1 has three single pixels, and row 2
    // is all outside and adds nothing.
    expected += QRect(2, 0, 2, 1);
    expected += QRect(0, 1, 1, 1);
    expected += QRect(2, 1, 1, 1);
    expected += QRect(4, 1, 1, 1); // a run reaching the right edge ends there
    EXPECT_EQ(ShapeFromPicture(picture), expected);
}

TEST(AboutWindow, IsBorderlessModalHebrewAndShapedLikeItsPicture) {
    // An empty address leaves the mail box hidden.
    AboutWindow about(nullptr, QString());
    EXPECT_TRUE(about.isModal());
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(about.size(), AboutBackground().size());
    EXPECT_EQ(about.mask(), ShapeFromPicture(AboutBackground()));
    // The top-left pixel sets the outside colour, so that corner always falls outside the mask.
    EXPECT_FALSE(about.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(about.mask().contains(about.rect().center()));
    EXPECT_EQ(about.LblVer->text(), "גירסה: " + QString::fromLatin1(ProgramVersion().data()));
    EXPECT_TRUE(about.TxtMail->isHidden());
}

TEST(AboutWindow, DoubleClickOnTheAddressStartsAMessage) {
    std::vector<QUrl> opened;
    // The spaces around the address must not reach the link.
    AboutWindow about(nullptr, " rav@example.org ",
                      [&](const QUrl& url) { opened.push_back(url); });
    about.show();
    ASSERT_TRUE(about.TxtMail->isVisible());
    const QPointF inside = about.TxtMail->rect().center();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, inside, about.TxtMail->mapToGlobal(inside),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(about.TxtMail, &doubleClick);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), "mailto:rav@example.org");

    about.CmdClose->click();
    EXPECT_FALSE(about.isVisible());
    // Closing accepts the dialog rather than rejecting it.
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(AboutWindow, MailUrlKeepsTheAddressFromAddingHeaders) {
    const QUrl url = MailUrl("a@b.org?subject=x&body=y");
    EXPECT_EQ(url.scheme(), "mailto");
    // An empty query shows that "?subject=x&body=y" became no mailto headers.
    EXPECT_TRUE(url.query().isEmpty());
}

} // namespace
} // namespace darvona
