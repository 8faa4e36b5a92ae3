#include "window/PrintPreview.h"

#include "FakeCommandHost.h"
#include "PdfTools.h"
#include "TempDir.h"
#include "WindowFixture.h"
#include "calendar/GregorianCalendar.h"
#include "print/PdfFormat.h"
#include "window/MainWindowCommands.h"
#include "window/ScheduleRun.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace darvona {
namespace {

using test::Entry;
using test::FakeCommandHost;
using test::HasHebrewInOrder;

// The daily folio of the cycle from 1 January 2026, an hour from 07:00, as the sample plan has it.
const TypedEntry kDafYomi = Entry({"1/1/2026", "07:00", "01:00", "תלמוד בבלי", "34", "11", "1", "0",
                                   "3", "1", "", "", "", "", "1234567"});

class PrintPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override { open(kDafYomi); }
    void open(const TypedEntry& entry) {
        host.list.Clear();
        host.list.append(entry);
        preview = std::make_unique<PrintPreview>(host, run, nullptr);
    }

    template <class Control> Control* control(const char* name) {
        return test::findControl<Control>(*preview, QString::fromLatin1(name));
    }
    // Types a date into a box and presses Enter, as a user does.
    void typeDate(const char* box, const char* date) {
        control<QLineEdit>(box)->setText(QString::fromLatin1(date));
        QTest::keyClick(control<QLineEdit>(box), Qt::Key_Return);
    }
    QString inDir(const char* name) const {
        return QString::fromStdString(dir.file(name).string());
    }

    test::FixedDay today; // 15 March 2026, before the preview reads it
    FakeCommandHost host;
    ScheduleRun run{host};
    test::TempDir dir;
    std::unique_ptr<PrintPreview> preview;
};

TEST_F(PrintPreviewTest, OpensOnTheComingMonthsAndRedrawsForWhatIsChosen) {
    // Today's month and the two after it: the plan started before today.
    EXPECT_EQ(control<QLineEdit>("TxtPrintFrom")->text(), "01/03/2026");
    EXPECT_EQ(control<QLineEdit>("TxtPrintTo")->text(), "31/05/2026");
    EXPECT_EQ(preview->pageCount(), 3);

    // An agenda of a folio a day for three months fills a few pages; the plan keeps the choice.
    control<QComboBox>("CmbPrintLayout")->setCurrentIndex(static_cast<int>(PrintLayout::Agenda));
    EXPECT_EQ(host.options.printLayout, PrintLayout::Agenda);
    const int agendaPages = preview->pageCount();
    EXPECT_GT(agendaPages, 1);
    control<QComboBox>("CmbPrintPaper")->setCurrentIndex(static_cast<int>(PaperSize::Letter));
    EXPECT_EQ(host.options.paper, PaperSize::Letter);

    control<QComboBox>("CmbPrintLayout")->setCurrentIndex(static_cast<int>(PrintLayout::Month));
    typeDate("TxtPrintTo", "2027-01-01");
    EXPECT_EQ(control<QLineEdit>("TxtPrintTo")->text(), "01/01/2027");
    EXPECT_EQ(preview->pageCount(), 11) << "March 2026 to January 2027";
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(PrintPreviewTest, APlanThatStartsLaterOpensOnItsFirstMonths) {
    TypedEntry later = kDafYomi;
    later.schedule.startDay = DateToDayNumber(20, 1, 2027);
    open(later);
    EXPECT_EQ(control<QLineEdit>("TxtPrintFrom")->text(), "01/01/2027");
    EXPECT_EQ(control<QLineEdit>("TxtPrintTo")->text(), "31/03/2027");
}

// A date that does not read is marked beside its box, without a message; a range that runs
// backwards is refused with one. Either way the pages stay as they were.
TEST_F(PrintPreviewTest, ADateThatDoesNotReadOrRunsBackwardsIsRefused) {
    struct Case {
        const char* box;
        const char* date;
        const char* mark; // the label beside the box, or null for the message
    };
    const Case cases[] = {{"TxtPrintFrom", "31/02/2026", "LblPrintFromHebrew"},
                          {"TxtPrintTo", "next week", "LblPrintToHebrew"},
                          {"TxtPrintTo", "28/2/2026", nullptr}};
    for (const Case& c : cases) {
        host.shown.clear();
        typeDate(c.box, c.date);
        if (c.mark) {
            EXPECT_TRUE(host.shown.empty()) << c.date;
            EXPECT_EQ(control<QLabel>(c.mark)->text(), "תאריך שגוי: יום/חודש/שנה") << c.date;
        } else {
            ASSERT_EQ(host.shown.size(), 1u) << c.date;
            EXPECT_EQ(host.shown[0].key, "PrintPreview_Str1");
            EXPECT_EQ(host.shown[0].style, StyleCritical);
        }
        EXPECT_EQ(preview->pageCount(), 3) << "the pages stay as they were";
        typeDate(c.box, c.box == std::string("TxtPrintFrom") ? "01/03/2026" : "31/05/2026");
    }
}

TEST_F(PrintPreviewTest, SavesThePdfAsARunSavesASchedule) {
    host.fileAnswers = {inDir("spring")};
    control<QPushButton>("CmdPrintPdf")->click();

    const std::filesystem::path pdf = dir.file("spring.pdf");
    EXPECT_EQ(test::PdfPageCount(pdf), 3);
    EXPECT_EQ(test::PdfPageSize(pdf), "842 x 595 pts (A4)");
    const std::string text = test::PdfText(pdf);
    EXPECT_TRUE(HasHebrewInOrder(text, "מרץ")) << text;
    EXPECT_TRUE(HasHebrewInOrder(text, "מאי")) << text;
    ASSERT_FALSE(host.dialogFilters.empty());
    EXPECT_EQ(host.dialogFilters.front(), "קבצי PDF (*.pdf);;כל הקבצים (*.*)");
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].style, StyleQuestion);
    EXPECT_TRUE(host.shown[0].text.contains(inDir("spring.pdf")));
}

// The printer gets the pages the preview shows, from the same renderer.
TEST_F(PrintPreviewTest, PrintsThePreviewsPagesOnAPrinter) {
    typeDate("TxtPrintTo", "31/03/2026");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(inDir("printed.pdf"));
    ASSERT_TRUE(preview->printOn(printer));
    EXPECT_EQ(test::PdfPageCount(dir.file("printed.pdf")), preview->pageCount());
    EXPECT_TRUE(HasHebrewInOrder(test::PdfText(dir.file("printed.pdf")), "מרץ"));
}

class PrintCommandTest : public test::WindowTest {};

TEST_F(PrintCommandTest, CtrlPOpensThePreviewOnceThePlanHasEntries) {
    showWindow();
    EXPECT_FALSE(control<QAction>("MnuPrint")->isEnabled());
    window->studyList().append(kDafYomi);
    window->commands().studyListChanged();
    EXPECT_TRUE(control<QAction>("MnuPrint")->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    PrintPreview* preview = window->commands().printPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->windowModality(), Qt::WindowModal);
    test::findControl<QPushButton>(*preview, "CmdPrintClose")->click();
    QTRY_VERIFY(window->commands().printPreview() == nullptr);
}

// A plan of the PDF format shows the format's own button, and keeps its layout and paper.
TEST_F(PrintCommandTest, ThePdfFormatHasAButtonAndKeepsItsLayoutAndPaper) {
    OutputOptions options;
    options.OptOutlook = *print::PdfFormat();
    options.printLayout = PrintLayout::Agenda;
    options.paper = PaperSize::Letter;
    window->setOutputOptions(options);
    EXPECT_TRUE(control<QRadioButton>("OptOutlook(3)")->isChecked());
    EXPECT_EQ(control<QRadioButton>("OptOutlook(3)")->text(), "קובץ PDF להדפסה");
    EXPECT_EQ(window->outputOptions(), options);
}

} // namespace
} // namespace darvona
