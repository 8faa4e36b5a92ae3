#include "window/StudyListFrame.h"

#include "listcontrol/NewListBox.h"
#include "plan/PlanLinks.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/EntryStatusText.h"

#include <QAction>
#include <QEvent>
#include <QFocusFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace darvona {

namespace {

// The list's column widths in twips, column 1 (the rightmost) first.
constexpr std::array<int, StudyListFrame::kColumns> kColumnWidths = {
    1050, 1100, 800, 800, 1000, 1100, 1800, 700, 650, 1100, 1650};
constexpr std::size_t kDateColumn = 1; // from 0
constexpr int kStatusColumn = 10;      // from 0
// The details column takes whatever a wider window adds to the list.
constexpr std::size_t kGrowingColumn = 6;
constexpr int kTwipsPerInch = 1440;
constexpr int kHeaderHeight = 255;
// The list's smallest size: its width in twips (the columns, its frame and a scroll bar) and the
// rows it shows.
constexpr int kListWidth = 12255;
constexpr int kListRows = 10;

struct HeaderCaption {
    const char* name;
    const char* hebrew;
    const char* english;
};

// Column 1 (the rightmost) first.
constexpr std::array<HeaderCaption, StudyListFrame::kColumns> kHeaders = {{
    {"LblLstDays", "ימי השבוע", "Weekdays"},
    {"LblLstDate", "תאריך", "Date"},
    {"LblLstTime", "שעה", "Time"},
    {"LblLstDuring", "משך", "Duration"},
    {"LblLstBook", "לימוד בספר", "Book"},
    {"LblLstStartBy", "התחל ב/לפי", "Starts at/by"},
    {"LblLstDetails", "פרטי התחלה", "Start details"},
    {"LblLstKamut", "כמות", "Amount"},
    {"LblLstOf", "של", "Of"},
    {"LblLstEnds", "סיום", "Ends"},
    {"LblLstStatus", "מצב", "Status"},
}};

} // namespace

StudyListFrame::StudyListFrame(QWidget* parent)
    : QWidget(parent), m_add(makeControl<QPushButton>("CmdAdd")),
      m_list(makeControl<NewListBox>("NLst")), m_delete(makeControl<QPushButton>("CmdDel")),
      m_clear(makeControl<QPushButton>("CmdClear")),
      m_startAfter(makeControl<QPushButton>("CmdStartAfter")),
      m_up(makeControl<QPushButton>("CmdUp")), m_down(makeControl<QPushButton>("CmdDown")) {
    m_list->setRightToLeft(true);
    m_list->setGrid(true);
    m_list->setColumns(kColumns);
    m_list->setMinimumSize(twipsX(this, kListWidth), m_list->heightForRows(kListRows));
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_listFocus = new QFocusFrame(this);
    m_listFocus->setObjectName(QStringLiteral("NLstFocus"));
    QPalette focusColour = m_listFocus->palette();
    focusColour.setColor(QPalette::WindowText, focusColour.color(QPalette::Highlight));
    m_listFocus->setPalette(focusColour);
    connect(m_list, &NewListBox::Click, this, [this] {
        enableRowCommands();
        emit selectionChanged(selectedRow());
        emit rowChosen(selectedRow());
    });
    connect(m_list, &NewListBox::DblClick, this, [this] { emit editRequested(selectedRow()); });

    m_add->setDefault(true);
    m_add->installEventFilter(this);
    connect(m_add, &QPushButton::clicked, this, &StudyListFrame::addClicked);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->addWidget(createHeaders(), 0, 0, Qt::AlignBottom);
    grid->addWidget(m_list, 1, 0);
    grid->addLayout(createRowCommands(), 2, 0);
    grid->setRowStretch(1, 1);
    createRowActions();
    // Tab reaches the add button first, right after the form it adds from.
    setTabOrder(m_add, m_list);
    enableRowCommands();
}

QWidget* StudyListFrame::createHeaders() {
    m_headers = new QWidget;
    m_headers->setFixedHeight(twipsY(this, kHeaderHeight));
    // The headers follow the list's columns whenever the list, its visible area (a scroll bar
    // coming or going) or the header row changes size or place.
    for (QWidget* watched : {static_cast<QWidget*>(m_list), m_list->viewport(), m_headers})
        watched->installEventFilter(this);
    // Made from the left, as they stand in the Hebrew window.
    for (std::size_t c = m_headerLabels.size(); c-- > 0;) {
        m_headerLabels[c] = makeControl<QLabel>(QString::fromLatin1(kHeaders[c].name), m_headers);
        m_headerLabels[c]->setAlignment(Qt::AlignCenter);
    }
    return m_headers;
}

QLayout* StudyListFrame::createRowCommands() {
    m_up->setText(QStringLiteral("▲"));
    m_down->setText(QStringLiteral("▼"));
    connect(m_delete, &QPushButton::clicked, this, &StudyListFrame::deleteClicked);
    connect(m_clear, &QPushButton::clicked, this, &StudyListFrame::clearClicked);
    connect(m_startAfter, &QPushButton::clicked, this, &StudyListFrame::startAfterClicked);
    connect(m_up, &QPushButton::clicked, this, [this] { emit moveClicked(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { emit moveClicked(1); });
    // The add button leads the row under the list, so that the list has the whole width beside
    // the schedule's properties.
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {m_add, m_delete, m_clear, m_startAfter, m_up, m_down})
        row->addWidget(button);
    row->addStretch();
    return row;
}

// Enter on the list opens the selected row for editing; Delete deletes it (the window's edit
// menu has the keys that move it). The row commands are the list's actions, so assistive
// technology offers them on every row.
void StudyListFrame::createRowActions() {
    const auto onList = [this](QKeySequence keys, auto handler) {
        auto* action = new QAction(m_list);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        m_list->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_editRowAction =
        onList(QKeySequence(Qt::Key_Return), [this] { emit editRequested(selectedRow()); });
    m_editRowAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_deleteRowAction = onList(QKeySequence::Delete, [this] {
        if (selectedRow() >= 0)
            emit deleteClicked();
    });
    m_moveUpAction = onList(QKeySequence(), [this] { emit moveClicked(-1); });
    m_moveDownAction = onList(QKeySequence(), [this] { emit moveClicked(1); });
}

void StudyListFrame::showRows(const StudyList& list, std::int32_t today) {
    m_statuses = EntryStatuses(list, today);
    m_followedRows = FollowedRows(list);
    m_list->Clear();
    for (int row = 0; row < list.ListCount(); ++row) {
        m_list->AddItem();
        const EntryStatus& status = m_statuses[static_cast<std::size_t>(row)];
        QStringList cells = HebrewRowTexts(list.entry(row));
        if (status.last)
            cells[kDateColumn] = dayText(status.start);
        cells << EntryEndText(status) << QString();
        for (int col = 1; col <= cells.size(); ++col)
            m_list->setList(row, col, cells[col - 1]);
    }
    showStatuses();
    m_list->setColumnsWidth(columnWidths());
    enableRowCommands();
}

void StudyListFrame::showStatuses() {
    for (int row = 0; row < m_list->ListCount(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        m_list->setList(row, kStatusColumn + 1,
                        EntryStatusText(m_statuses[at], m_followedRows[at], m_english));
    }
}

void StudyListFrame::removeRow(int row) {
    m_list->RemoveItem(row);
    m_statuses.erase(m_statuses.begin() + row);
    m_followedRows.erase(m_followedRows.begin() + row);
    enableRowCommands();
    emit selectionChanged(selectedRow());
}

int StudyListFrame::rowCount() const {
    return m_list->ListCount();
}

int StudyListFrame::selectedRow() const {
    return m_list->ListIndex();
}

void StudyListFrame::selectRow(int row) {
    m_list->SelectIt(row);
    enableRowCommands();
    emit selectionChanged(selectedRow());
}

void StudyListFrame::enableRowCommands() {
    const int row = selectedRow();
    m_delete->setEnabled(row >= 0);
    m_startAfter->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row < rowCount() - 1);
    m_clear->setEnabled(rowCount() > 0);
}

void StudyListFrame::setEditedRow(int row) {
    m_editedRow = row;
    applyEditCaptions();
}

void StudyListFrame::setAddAllowed(bool allowed) {
    m_add->setEnabled(allowed);
}

void StudyListFrame::focusAddButton() {
    m_add->setFocus();
}

void StudyListFrame::applyLanguage(bool english) {
    m_english = english;
    // The rows are Hebrew in both languages.
    m_list->setLayoutDirection(Qt::RightToLeft);
    for (std::size_t c = 0; c < m_headerLabels.size(); ++c)
        setCaption(m_headerLabels[c], inLanguage(english, kHeaders[c].hebrew, kHeaders[c].english));
    applyCaptions(
        {
            {m_delete, "&מחק", "&Delete"},
            {m_clear, "&נקה", "Clea&r"},
            {m_startAfter, "התחל &אחרי סיום הרשומה", "Start after this entry e&nds"},
        },
        english);
    applyEditCaptions();
    describeList();
    showStatuses();
    placeColumnHeaders();
}

// The add button's caption and tip say whether it adds or updates; the move buttons' tips name
// their keys. Both follow the interface language.
void StudyListFrame::applyEditCaptions() {
    const bool editing = m_editedRow >= 0;
    applyCaptions({editing ? Caption{m_add, "ע&דכן", "&Update"} : Caption{m_add, "&הוסף", "&Add"}},
                  m_english);
    m_add->setToolTip(editing
                          ? inLanguage(m_english, "עדכון רשומה %1 (Esc: ביטול העריכה)",
                                       "Update entry %1 (Esc: stop editing)")
                                .arg(m_editedRow + 1)
                          : inLanguage(m_english, "הוספה לרשימת הלימוד", "Add to the study list"));
    m_up->setToolTip(
        inLanguage(m_english, "העברת הרשומה למעלה (Ctrl+חץ למעלה)", "Move the entry up (Ctrl+Up)"));
    m_down->setToolTip(inLanguage(m_english, "העברת הרשומה למטה (Ctrl+חץ למטה)",
                                  "Move the entry down (Ctrl+Down)"));
}

// What a screen reader says of the list: its name, its column headers (the captions shown above
// it) and its row commands with what they do.
void StudyListFrame::describeList() {
    m_list->setAccessibleName(inLanguage(m_english, "רשימת הלימוד", "Study list"));
    QStringList headers;
    for (const QLabel* header : m_headerLabels)
        headers << header->text();
    m_list->setColumnHeaders(headers);
    struct RowCommand {
        QAction* action;
        const char* hebrewName;
        const char* englishName;
        const char* hebrewTip;
        const char* englishTip;
    };
    const std::array<RowCommand, 4> commands = {{
        {m_editRowAction, "ערוך", "Edit", "פתיחת הרשומה לעריכה (Enter)",
         "Open the entry for editing (Enter)"},
        {m_deleteRowAction, "מחק", "Delete", "מחיקת הרשומה", "Delete the entry"},
        {m_moveUpAction, "העבר למעלה", "Move up", "העברת הרשומה למעלה", "Move the entry up"},
        {m_moveDownAction, "העבר למטה", "Move down", "העברת הרשומה למטה", "Move the entry down"},
    }};
    for (const RowCommand& command : commands) {
        command.action->setText(inLanguage(m_english, command.hebrewName, command.englishName));
        command.action->setToolTip(inLanguage(m_english, command.hebrewTip, command.englishTip));
    }
}

QString StudyListFrame::columnWidths() const {
    std::array<int, kColumns> widths = kColumnWidths;
    const int extra = m_list->width() - m_list->minimumWidth();
    if (extra > 0)
        widths[kGrowingColumn] += extra * kTwipsPerInch / logicalDpiX();
    QStringList texts;
    for (int width : widths)
        texts << QString::number(width);
    return texts.join(QLatin1Char(';'));
}

// Each header stands exactly over its column. The list keeps its right-to-left columns in both
// languages, so the columns are measured from the right edge of the list's visible area.
void StudyListFrame::placeColumnHeaders() {
    const QWidget* cells = m_list->viewport();
    const int offset =
        cells->mapTo(this, QPoint(0, 0)).x() - m_headers->mapTo(this, QPoint(0, 0)).x();
    const auto spans = m_list->cellSpans();
    for (std::size_t c = 0; c < m_headerLabels.size() && c < spans.size(); ++c) {
        const auto [fromRight, width] = spans[c];
        const int left = cells->width() - fromRight - width;
        m_headerLabels[c]->setGeometry(offset + left, 0, width, m_headers->height());
    }
}

bool StudyListFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_add && type == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton && press->modifiers() == Qt::ShiftModifier) {
            emit hiddenSummaryRequested();
            return true;
        }
    } else if (watched == m_list && type == QEvent::Resize) {
        m_list->setColumnsWidth(columnWidths());
        placeColumnHeaders();
    } else if (watched == m_list && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        m_listFocus->setWidget(m_list->hasFocus() ? m_list : nullptr);
    } else if ((watched == m_list->viewport() || watched == m_headers) &&
               (type == QEvent::Resize || type == QEvent::Move)) {
        placeColumnHeaders();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace darvona
