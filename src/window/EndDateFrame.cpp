/*
 * Lays out the finish-date group: a date row with its calendar and Hebrew date, two tolerance
 * options whose number boxes sit inside gaps in their own captions, the plan button, and a label
 * with the last plan. The button only emits planRequested, and editing the date clears the plan
 * shown. The boxes are children of their radio buttons, and placeToleranceBoxes places them again
 * after every caption change and every resize of an option, which the event filter watches.
 * EndDateInputs guards both boxes, and its refusals are passed on as toleranceRefused.
 */
#include "window/EndDateFrame.h"

#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/DateInput.h"
#include "window/EndDatePlanner.h"
#include "window/PlannedEndLabel.h"
#include "window/SelectAllOnFocus.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace darvona {

namespace {

// The gap of spaces in a tolerance option's caption is where its box stands.
constexpr int kToleranceBoxCharacters = 8;

} // namespace

EndDateFrame::EndDateFrame(QWidget* parent)
    : QGroupBox(parent), m_dateLabel(makeControl<QLabel>("LblEndDate")),
      m_date(makeControl<QLineEdit>("TxtEndDate")),
      m_calendarButton(makeControl<QToolButton>("CmdLuachEndDate")),
      m_hebrewDate(makeControl<QLabel>("LblHebrewEndDate")),
      m_plan(makeControl<QPushButton>("CmdEndDate")), m_planned(new PlannedEndLabel) {
    setObjectName(QStringLiteral("FramEndDate"));
    auto* grid = new QGridLayout(this);
    grid->addLayout(createDateRow(), 0, 0);
    grid->addWidget(m_hebrewDate, 1, 0, Qt::AlignCenter);
    createToleranceOptions();
    grid->addWidget(m_toleranceKinds[0], 2, 0);
    grid->addWidget(m_toleranceKinds[1], 3, 0);
    // The button under what it reads, at the row's end as in a dialog.
    grid->addWidget(m_plan, 4, 0, Qt::AlignTrailing);
    grid->addWidget(m_planned, 5, 0);
    grid->setRowStretch(6, 1); // the frames of the row share its height; the rows stay together
    connect(m_plan, &QPushButton::clicked, this, &EndDateFrame::planRequested);
    // Any edit of the finish date makes the plan shown out of date, so it is cleared at once.
    connect(m_date, &QLineEdit::textChanged, this, &EndDateFrame::forgetPlan);
}

EndDateFrame::~EndDateFrame() = default;

QHBoxLayout* EndDateFrame::createDateRow() {
    m_calendarButton->setText(QStringLiteral("..."));
    // The frame keeps the DateInput so it can normalise the date and change its language later.
    m_dateInput = new DateInput(m_date, m_calendarButton, m_hebrewDate);
    fitBoxTo(m_date, kDateSample);
    (new SelectAllOnFocus(this))->watch(m_date);
    m_dateLabel->setBuddy(m_date);
    auto* row = new QHBoxLayout;
    row->addWidget(m_dateLabel);
    row->addWidget(m_date);
    row->addWidget(m_calendarButton);
    row->addStretch();
    return row;
}

// Each tolerance's box stands inside its option's caption; only digits go in, and a box left
// holding anything else is refused.
void EndDateFrame::createToleranceOptions() {
    // The choice handler does nothing, since the chosen kind is read from the buttons whenever
    // tolerance() is asked.
    makeOptionGroup(m_toleranceKinds, "OptEndDate", this, [](int) {});
    // Percent is chosen at the start, which is also what tolerance() returns unless the days
    // option is ticked.
    m_toleranceKinds[0]->setChecked(true);
    // Each box is a child of its radio button, so its geometry is in the option's coordinates and
    // it moves with the option.
    m_percent = makeControl<QLineEdit>("TxtEndDatePercent", m_toleranceKinds[0]);
    m_days = makeControl<QLineEdit>("TxtEndDateDays", m_toleranceKinds[1]);
    for (QLineEdit* box : {m_percent, m_days})
        box->setAlignment(Qt::AlignCenter);
    for (QRadioButton* option : m_toleranceKinds)
        option->installEventFilter(this);
    m_toleranceGuard = std::make_unique<EndDateInputs>(m_percent, m_days);
    connect(m_toleranceGuard.get(), &EndDateInputs::refused, this, &EndDateFrame::toleranceRefused);
}

QString EndDateFrame::endDate() const {
    return m_date->text();
}

void EndDateFrame::setEndDate(const QString& text) {
    m_date->setText(text);
}

void EndDateFrame::normaliseDate() {
    m_dateInput->normalise();
}

EndDateFrame::ToleranceTexts EndDateFrame::tolerance() const {
    // Both texts are returned whichever option is ticked, so the text of the box not chosen is
    // kept as well.
    return {m_toleranceKinds[1]->isChecked() ? ToleranceKind::Days : ToleranceKind::Percent,
            m_percent->text(), m_days->text()};
}

void EndDateFrame::setTolerance(const ToleranceTexts& tolerance) {
    m_toleranceKinds[tolerance.kind == ToleranceKind::Days ? 1 : 0]->setChecked(true);
    m_percent->setText(tolerance.percent);
    m_days->setText(tolerance.days);
}

void EndDateFrame::focusTolerance(ToleranceKind kind) {
    (kind == ToleranceKind::Days ? m_days : m_percent)->setFocus();
}

void EndDateFrame::setPlannerAvailable(bool available, const char* whyNotHebrew,
                                       const char* whyNotEnglish) {
    // The reasons are kept so that applyToolTip can show them again after a language change.
    m_available = available;
    m_whyNotHebrew = whyNotHebrew;
    m_whyNotEnglish = whyNotEnglish;
    // The frame itself stays enabled and carries the tooltip that applyToolTip sets below.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_date, m_plan, m_toleranceKinds[0], m_toleranceKinds[1],
                                         m_percent, m_days, m_dateLabel})
        control->setEnabled(available);
    applyToolTip();
}

void EndDateFrame::showPlan(int amount, std::optional<std::int32_t> lastDay) {
    m_planned->showPlan(amount, lastDay);
}

void EndDateFrame::forgetPlan() {
    m_planned->forget();
}

void EndDateFrame::applyLanguage(bool english) {
    m_english = english;
    applyCaptions(
        {
            {this, "חישוב תאריך סיום:", "Calculate finish date:"},
            {m_plan, "&חשב", "&Calculate"},
            {m_dateLabel, "תאריך סיום:", "Finish date:"},
            {m_toleranceKinds[0], "אפשר חריגה עד          אחוז מהתקופה קדימה",
             "Overrun up to          % of the period"},
            {m_toleranceKinds[1], "אפשר חריגה עד          ימים קדימה",
             "Overrun up to          days"},
        },
        english);
    applyToolTip();
    m_planned->applyLanguage(english);
    m_dateInput->applyLanguage(english);
    keepBoxesRightToLeft(this);
    // Placement comes after the new captions, since the gap is found in the caption text and its
    // width depends on the words before it.
    placeToleranceBoxes();
}

void EndDateFrame::applyToolTip() {
    // An available planner shows the frame's own tooltip; otherwise the reason last given to
    // setPlannerAvailable.
    applyToolTips({m_available ? Caption{this, "חישוב כמות הלימוד לפי תאריך הסיום",
                                         "The amount per day that finishes by the end date"}
                               : Caption{this, m_whyNotHebrew, m_whyNotEnglish}},
                  m_english);
}

bool EndDateFrame::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the two options matter here, and every event still goes on to the base
    // filter, so none is swallowed.
    if (event->type() == QEvent::Resize &&
        (watched == m_toleranceKinds[0] || watched == m_toleranceKinds[1]))
        placeToleranceBoxes();
    return QGroupBox::eventFilter(watched, event);
}

// The percentage and days boxes stand in the gap of spaces inside their option's caption.
void EndDateFrame::placeToleranceBoxes() {
    for (int i = 0; i < 2; ++i) {
        QRadioButton* option = m_toleranceKinds[i];
        QLineEdit* box = i == 0 ? m_percent : m_days;
        const QString caption = option->text();
        // Finds the first double space. The box starts after the first space and covers the next
        // kToleranceBoxCharacters characters: with ten spaces, one stays before the box and one
        // after it.
        const int gap = caption.indexOf(QStringLiteral("  "));
        const QFontMetrics metrics(option->font());
        // The caption's text starts after the radio indicator and its spacing, so both are added
        // before the text's own advance.
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                              option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        const int before = indicator + metrics.horizontalAdvance(caption.left(gap + 1));
        const int width = metrics.horizontalAdvance(caption.mid(gap + 1, kToleranceBoxCharacters));
        // The box takes the option's preferred height, placed at its top.
        const int height = option->sizeHint().height();
        // Right-to-left captions run from the right edge, so the same distance is taken from the
        // option's width: an option 300 wide, with before at 120 and width at 50, puts the box at
        // 130.
        const int left = option->layoutDirection() == Qt::RightToLeft
                             ? option->width() - before - width
                             : before;
        box->setGeometry(left, 0, width, height);
    }
}

} // namespace darvona
