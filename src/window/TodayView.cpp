/*
 * Shows one day's study, taken from a source callback, as a tree of lines, with a second list of
 * entries behind and a day box for picking another day. showDay and refresh read the source into
 * m_study, and fill rebuilds both lists from it. While fill runs, m_filling is set so that its own
 * changes are not taken as the user's. A check the user toggles becomes a learnedChosen signal,
 * posted through the event queue; the window then changes the plan and calls refresh.
 */
#include "window/TodayView.h"

#include "text/NewFunction.h"
#include "window/BidiText.h"
#include "window/ControlHelpers.h"
#include "window/DayBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace darvona {

namespace {

// The columns of the day's lines: the check, the time, what kind of line, the text.
constexpr int kCheckColumn = 0;
constexpr int kTimeColumn = 1;
constexpr int kKindColumn = 2;
constexpr int kTextColumn = 3;
// The text column is last, so the header's stretched last section gives it the spare width.
constexpr int kLineColumns = 4;
// Where an item keeps its entry's row.
constexpr int kRowRole = Qt::UserRole;

} // namespace

TodayView::TodayView(Source source, QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_dateLabel(new QLabel(this)),
      m_date(new DayBox(QStringLiteral("TodayDate"), this)), m_linesLabel(new QLabel(this)),
      m_lines(new QTreeWidget(this)), m_behindLabel(new QLabel(this)),
      m_behind(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("TodayView"));
    // Buddies give each label's & mnemonic a control to focus.
    m_dateLabel->setBuddy(m_date->textBox());
    m_lines->setObjectName(QStringLiteral("TodayLines"));
    m_lines->setColumnCount(kLineColumns);
    m_lines->setRootIsDecorated(false);
    m_lines->header()->setStretchLastSection(true);
    m_linesLabel->setBuddy(m_lines);
    m_behind->setObjectName(QStringLiteral("TodayBehind"));
    m_behind->setColumnCount(1);
    m_behind->setHeaderHidden(true);
    m_behind->setRootIsDecorated(false);
    m_behindLabel->setBuddy(m_behind);
    auto* layout = new QVBoxLayout(this);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_dateLabel);
    dateRow->addWidget(m_date);
    dateRow->addStretch(1);
    layout->addLayout(dateRow);
    layout->addWidget(m_linesLabel);
    // The lines get three shares of the height for each one of the behind list.
    layout->addWidget(m_lines, 3);
    layout->addWidget(m_behindLabel);
    layout->addWidget(m_behind, 1);
    connect(m_date, &DayBox::dayChanged, this, [this](std::int32_t day) {
        // fill sets the day box, which may report a change; without this guard that would call
        // showDay and fill again.
        if (!m_filling)
            showDay(day);
    });
    connect(m_lines, &QTreeWidget::itemChanged, this, &TodayView::itemChanged);
    resize(640, 420);
}

void TodayView::showDay(std::int32_t day) {
    m_day = day;
    refresh();
}

void TodayView::refresh() {
    // m_study is replaced whole; fill reads only it.
    m_study = m_source(m_day);
    fill();
}

void TodayView::applyLanguage(bool english) {
    m_english = english;
    setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    setWindowTitle(english ? "Today" : "היום");
    m_dateLabel->setText(english ? "&Day:" : "&יום:");
    m_linesLabel->setText(english ? "The day's &study:" : "ה&לימוד של היום:");
    m_behindLabel->setText(english ? "Entries &behind:" : "רשומות ב&פיגור:");
    // Four labels match kLineColumns; the kind column has no header.
    m_lines->setHeaderLabels(english ? QStringList{"Learned through today", "Time", "", "Study"}
                                     : QStringList{"למדתי עד היום", "שעה", "", "לימוד"});
    // Refilling switches the kind and behind texts already shown to the new language.
    fill();
}

void TodayView::setMarkingLocked(bool locked) {
    m_markingLocked = locked;
    // Unlocked, a check the user may have moved meanwhile shows the plan's mark again.
    refresh();
}

QString TodayView::kindText(LineKind kind) const {
    switch (kind) {
    case LineKind::Review:
        return m_english ? "Review" : "חזרה";
    case LineKind::Heading:
        return m_english ? "Heading" : "כותרת";
    case LineKind::Study:
        break;
    }
    // Study lines have no kind text, so that column stays empty for them.
    return {};
}

QString TodayView::behindText(const BehindEntry& entry) const {
    // Rows show one-based: entry row 0 appears as "Entry 1".
    const QString row = QString::number(entry.row + 1);
    const QString days = QString::number(entry.studyDays);
    const QString since = dayText(entry.since);
    if (m_english)
        return QStringLiteral("Entry %1: %2 study days behind, since %3").arg(row, days, since);
    return QStringLiteral("רשומה %1: %2 ימי לימוד בפיגור, מאז %3").arg(row, days, since);
}

// One check per entry, on its first study line of the day.
void TodayView::fill() {
    m_filling = true;
    // The blocker silences itemChanged while checks are set; m_filling also covers the day box,
    // which is not blocked.
    const QSignalBlocker blockLines(m_lines);
    m_date->setDay(m_day);
    m_lines->clear();
    // Rows already given a check; insert's second is false for a repeat, so lines for rows 2, 5, 2
    // get checks on the first two only.
    std::set<int> checked;
    for (const DayLine& line : m_study.lines) {
        auto* item = new QTreeWidgetItem(m_lines);
        // Headings show no time.
        item->setText(kTimeColumn, line.kind == LineKind::Heading
                                       ? QString()
                                       : fromUtf8(Minutes2Time(line.startMinutes)));
        item->setText(kKindColumn, kindText(line.kind));
        // Hebrew text keeps its own order in the English view too.
        item->setText(kTextColumn, isolated(fromUtf8(line.text)));
        // Every line keeps its entry's row in the check column, where itemChanged reads it back.
        item->setData(kCheckColumn, kRowRole, line.row);
        if (line.kind == LineKind::Study && checked.insert(line.row).second) {
            item->setCheckState(kCheckColumn, line.learned ? Qt::Checked : Qt::Unchecked);
            // Locked, the check still shows the mark but cannot be toggled.
            if (m_markingLocked)
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    // Columns before the text fit their contents; the header stretches the text column.
    for (int column = 0; column < kTextColumn; ++column)
        m_lines->resizeColumnToContents(column);
    m_behind->clear();
    for (const BehindEntry& entry : m_study.behind)
        new QTreeWidgetItem(m_behind, {behindText(entry)});
    m_filling = false;
}

void TodayView::itemChanged(QTreeWidgetItem* item, int column) {
    // Changes to the time, kind or text columns are not marks.
    if (m_filling || column != kCheckColumn)
        return;
    const int row = item->data(kCheckColumn, kRowRole).toInt();
    const bool learned = item->checkState(kCheckColumn) == Qt::Checked;
    // Later: the window reads the view again, which replaces the item being changed.
    // A run that started meanwhile keeps the plan as it is.
    QMetaObject::invokeMethod(
        this,
        [this, row, learned, day = m_day] {
            if (!m_markingLocked)
                emit learnedChosen(row, learned, day);
        },
        Qt::QueuedConnection);
}

} // namespace darvona
