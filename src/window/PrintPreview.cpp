/*
 * Builds the print dialog around a QPrintPreviewWidget. rebuild reads the two date boxes,
 * generates the plan's lines for that range into m_store, turns them into print days in
 * m_schedule, and asks the preview to repaint. That repaint calls back into printOn. Printer,
 * preview and PDF all draw m_schedule through print::RenderSchedule, and the PDF goes through the
 * schedule saver under the registered printed format. A layout or paper choice goes into both the
 * dialog's copy of the options and the host's, and the pages are then rebuilt.
 */
#include "window/PrintPreview.h"

#include "calendar/Clock.h"
#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "format/ICalendarWriter.h"
#include "generation/Generation.h"
#include "plan/TypedEntry.h"
#include "print/PageSetup.h"
#include "print/PrintDays.h"
#include "print/PrintFonts.h"
#include "print/PrintedFormat.h"
#include "print/ScheduleLines.h"
#include "print/ScheduleRenderer.h"
#include "reporting/ErrorMessages.h"
#include "window/Captions.h"
#include "window/CommandHost.h"
#include "window/ControlHelpers.h"
#include "window/DateInput.h"
#include "window/FileLocations.h"
#include "window/ScheduleRun.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace darvona {

namespace {

const QString kSubName = QStringLiteral("PrintPreview_Str");
// Message number shown under kSubName when the end date comes before the start date.
constexpr int kToBeforeFrom = 1;
constexpr int kMonthsShown = 3;
constexpr int kMonthsInYear = 12;
// The preview is drawn as the PDF file is.
constexpr int kPreviewDotsPerInch = 300;

// The earliest start of the plan's entries that study something; none for a plan without one.
std::optional<std::int32_t> FirstPlanDay(const StudyList& list) {
    std::optional<std::int32_t> first;
    // Rows whose entry has no book are left out; the first start counted seeds the minimum through
    // value_or.
    for (int row = 0; row < list.ListCount(); ++row) {
        const TypedEntry& entry = list.entry(row);
        if (entry.book())
            first = std::min(first.value_or(entry.schedule.startDay), entry.schedule.startDay);
    }
    return first;
}

// From the first of the month of today, or of the plan's first day when it is later, to the
// end of the third month.
DayRange DefaultRange(const StudyList& list) {
    const std::int32_t today = Clock::current().today();
    // Today wins unless the plan's first study day is later; a plan without book entries uses
    // today.
    const MyDate start = DayNumberToDate(std::max(today, FirstPlanDay(list).value_or(today)));
    // Months are counted from year zero. A start in month 11 of year Y gives Y*12+10+2 = (Y+1)*12,
    // so lastYear is Y+1 and lastMonth is 1, two months after the start.
    const int months = start.Year * kMonthsInYear + start.Month - 1 + kMonthsShown - 1;
    const int lastYear = months / kMonthsInYear;
    const int lastMonth = months % kMonthsInYear + 1;
    // The range begins on day 1 of the start month, not on the start day itself.
    return {DateToDayNumber(1, start.Month, start.Year),
            DateToDayNumber(MyL(lastMonth, lastYear), lastMonth, lastYear)};
}

// A date box with its calendar button and the Hebrew date, or the mark of a wrong date, beside
// it.
QHBoxLayout* DateRow(QLabel* label, QLineEdit* box, const QString& name, DateInput*& input) {
    auto* calendar = makeControl<QToolButton>(QStringLiteral("CmdPrint%1Calendar").arg(name));
    calendar->setText(QStringLiteral("..."));
    auto* hebrew = makeControl<QLabel>(QStringLiteral("LblPrint%1Hebrew").arg(name));
    // The DateInput made here is handed back through input, and the dialog keeps it for
    // applyTexts.
    input = new DateInput(box, calendar, hebrew);
    // The buddy lets the label's mnemonic move focus to the box.
    label->setBuddy(box);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box);
    row->addWidget(calendar);
    row->addWidget(hebrew);
    return row;
}

} // namespace

PrintPreview::PrintPreview(CommandHost& host, ScheduleRun& saver, QWidget* parent)
    : QDialog(parent), m_host(host), m_saver(saver), m_options(host.outputOptions()),
      m_range(DefaultRange(host.studyList())),
      m_previewPrinter(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
    setObjectName(QStringLiteral("FrmPrint"));
    setLayoutDirection(Qt::RightToLeft);
    m_previewPrinter->setResolution(kPreviewDotsPerInch);
    createControls();
    applyTexts(host.english());
    // Combo indices are the enum values, so the items must stay in PrintLayout and PaperSize
    // order. They are set before the signals are connected, so setting them does not run
    // layoutChosen.
    m_layout->setCurrentIndex(static_cast<int>(m_options.printLayout));
    m_paper->setCurrentIndex(static_cast<int>(m_options.paper));
    m_from->setText(dayText(m_range.first));
    m_to->setText(dayText(m_range.last));
    connect(m_layout, &QComboBox::currentIndexChanged, this, &PrintPreview::layoutChosen);
    connect(m_paper, &QComboBox::currentIndexChanged, this, &PrintPreview::layoutChosen);
    // Finishing an edit in either box rebuilds; a range that does not read keeps the old pages.
    for (QLineEdit* box : {m_from, m_to})
        connect(box, &QLineEdit::editingFinished, this, &PrintPreview::rebuild);
    // The preview asks for its pages here on each updatePreview; with fonts missing it is given
    // none.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (fontsReady())
            printOn(*printer);
    });
    connect(m_print, &QPushButton::clicked, this, &PrintPreview::printOnPrinter);
    connect(m_save, &QPushButton::clicked, this, &PrintPreview::saveFile);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // The first build runs only once every control and connection exists.
    rebuild();
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::createControls() {
    m_layoutLabel = makeControl<QLabel>(QStringLiteral("LblPrintLayout"));
    m_layout = makeControl<QComboBox>(QStringLiteral("CmbPrintLayout"));
    // Two empty items are placed here so applyTexts can name them by PrintLayout index.
    m_layout->addItems({QString(), QString()});
    m_layoutLabel->setBuddy(m_layout);
    m_paperLabel = makeControl<QLabel>(QStringLiteral("LblPrintPaper"));
    m_paper = makeControl<QComboBox>(QStringLiteral("CmbPrintPaper"));
    m_paper->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    m_paperLabel->setBuddy(m_paper);
    m_fromLabel = makeControl<QLabel>(QStringLiteral("LblPrintFrom"));
    m_from = makeControl<QLineEdit>(QStringLiteral("TxtPrintFrom"));
    m_toLabel = makeControl<QLabel>(QStringLiteral("LblPrintTo"));
    m_to = makeControl<QLineEdit>(QStringLiteral("TxtPrintTo"));
    // The widget draws on the printer it is given at its birth: ours, set up as the PDF is.
    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_preview->setObjectName(QStringLiteral("PrvPrint"));
    m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    m_pages = makeControl<QLabel>(QStringLiteral("LblPrintPages"));
    m_print = makeControl<QPushButton>(QStringLiteral("CmdPrintPrinter"));
    m_save = makeControl<QPushButton>(QStringLiteral("CmdPrintPdf"));
    m_close = makeControl<QPushButton>(QStringLiteral("CmdPrintClose"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(m_layoutLabel);
    choices->addWidget(m_layout);
    choices->addWidget(m_paperLabel);
    choices->addWidget(m_paper);
    choices->addLayout(DateRow(m_fromLabel, m_from, QStringLiteral("From"), m_fromInput));
    choices->addLayout(DateRow(m_toLabel, m_to, QStringLiteral("To"), m_toInput));
    choices->addStretch();
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_pages);
    commands->addStretch();
    commands->addWidget(m_print);
    commands->addWidget(m_save);
    commands->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    // Stretch 1 gives the preview all the spare height.
    layout->addWidget(m_preview, 1);
    layout->addLayout(commands);
}

void PrintPreview::applyTexts(bool english) {
    setWindowTitle(english ? QStringLiteral("Darvona - Print") : QStringLiteral("Darvona - הדפסה"));
    applyCaptions({{m_layoutLabel, "&פריסה:", "&Layout:"},
                   {m_paperLabel, "&נייר:", "&Paper:"},
                   {m_fromLabel, "&מתאריך:", "&From:"},
                   {m_toLabel, "&עד תאריך:", "&To:"},
                   {m_print, "&הדפסה…", "P&rint…"},
                   {m_save, "&שמירה כקובץ PDF…", "&Save as PDF…"},
                   {m_close, "&סגירה", "&Close"}},
                  english);
    for (DateInput* input : {m_fromInput, m_toInput})
        input->applyLanguage(english);
    // The calendar buttons show only "...": a screen reader says what they open.
    for (QToolButton* calendar : findChildren<QToolButton*>()) {
        const QString name = english ? QStringLiteral("Calendar") : QStringLiteral("לוח שנה");
        calendar->setAccessibleName(name);
        calendar->setToolTip(name);
    }
    m_layout->setItemText(static_cast<int>(PrintLayout::Month),
                          english ? QStringLiteral("Month calendar") : QStringLiteral("לוח חודשי"));
    m_layout->setItemText(static_cast<int>(PrintLayout::Agenda),
                          english ? QStringLiteral("Agenda of every line")
                                  : QStringLiteral("רשימת כל הלימודים"));
}

int PrintPreview::pageCount() const {
    // Counts the pages of the last updatePreview, so the number is current only after rebuild.
    return m_preview->pageCount();
}

bool PrintPreview::printOn(QPrinter& printer) {
    return print::RenderSchedule(m_schedule, m_options.printLayout, printer);
}

void PrintPreview::layoutChosen() {
    // One slot serves both combos, so both choices are read on either change.
    m_options.printLayout = static_cast<PrintLayout>(m_layout->currentIndex());
    m_options.paper = static_cast<PaperSize>(m_paper->currentIndex());
    // The host's options are fetched afresh, so only layout and paper change in the plan. Anything
    // else set since the dialog opened is left alone.
    OutputOptions plan = m_host.outputOptions();
    plan.printLayout = m_options.printLayout;
    plan.paper = m_options.paper;
    m_host.setOutputOptions(plan);
    rebuild();
}

std::optional<DayRange> PrintPreview::rangeInBoxes() {
    const std::optional<MyDate> from = ReadDateText(m_from->text().toStdString());
    const std::optional<MyDate> to = ReadDateText(m_to->text().toStdString());
    // A date that does not read is marked beside its box; the pages wait for a date that does.
    if (!from || !to)
        return std::nullopt;
    // A one-day range, with both dates equal, is accepted.
    if (DateToDayNumber(*to) >= DateToDayNumber(*from))
        return DayRange{DateToDayNumber(*from), DateToDayNumber(*to)};
    m_host.messages(kSubName, kToBeforeFrom, StyleCritical);
    return std::nullopt;
}

// The pages are set in a font read from its files; without them there is nothing to draw, and
// the user is told which file is missing, once.
bool PrintPreview::fontsReady() {
    try {
        // Called only for the exception it throws when a font file is missing; the family it
        // returns is not used here.
        print::PrintFontFamily();
        return true;
    } catch (const PlanError& failure) {
        // The flag stays set after a failure, so later rebuilds and paints stay silent.
        if (!m_fontsMissing)
            m_host.messages(QString(), 0, StyleCritical,
                            QString::fromStdString(ErrorMessage(failure, m_host.english())));
        m_fontsMissing = true;
        return false;
    }
}

void PrintPreview::rebuild() {
    const std::optional<DayRange> range = rangeInBoxes();
    if (!range || !fontsReady())
        return;
    const StudyList& list = m_host.studyList();
    // The run has no stop, so it always gives its store.
    m_store = std::move(*GenerateDays(list, *range));
    // m_range changes only after a range has been read and generated, so the saver always gets the
    // range the lines cover.
    m_range = *range;
    const QString plan = m_host.planFile();
    // The schedule's name comes from the plan file, or from the calendar file's default name for
    // an unsaved plan.
    m_schedule = print::MakePrintDays(
        plan.isEmpty() ? CalendarFileInfo{}.name : CalendarName(ToFsPath(plan)), m_range,
        m_options.printLayout, list.settings().outsideIsrael);
    print::AddScheduleLines(m_schedule, m_store, m_options.ChkSeferName);
    // The page layout is set before updatePreview so the repaint uses the chosen paper.
    m_previewPrinter->setPageLayout(print::PrintPageLayout(m_options.printLayout, m_options.paper));
    m_preview->updatePreview();
    m_pages->setText((m_host.english() ? QStringLiteral("Pages: %1") : QStringLiteral("עמודים: %1"))
                         .arg(pageCount()));
}

void PrintPreview::printOnPrinter() {
    // A fresh high-resolution printer is made for each print; the preview printer is not used.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(print::PrintPageLayout(m_options.printLayout, m_options.paper));
    QPrintDialog dialog(&printer, this);
    // fontsReady is checked first, so with fonts missing the printer dialog never opens.
    if (fontsReady() && dialog.exec() == QDialog::Accepted)
        printOn(printer);
}

// The PDF file is the format's own: the same pages, written as a run writes its schedule.
void PrintPreview::saveFile() {
    OutputOptions options = m_options;
    // Only the copy's format is replaced by the printed format; the dialog's own options are
    // unchanged.
    options.OptOutlook = print::RegisterPrintedFormat();
    // The saver writes the lines last generated, over the range they cover.
    m_saver.saveSchedule(m_store, options, m_range);
}

} // namespace darvona
