/*
 * Builds the re-plan dialog: a day to go on from, a choice between keeping the pace and finishing
 * by a date, a result line, and Apply/Cancel. Each edit of either date box and each toggle of
 * "finish by" runs preview, which passes request() to PreviewReplan and shows either the amount
 * and last day or the error, enabling Apply only on success. The caller reads row() and request()
 * once the dialog is accepted. The list is held by reference, so it must outlive the dialog.
 */
#include "window/ReplanDialog.h"

#include "errors/PlanError.h"
#include "reporting/ErrorMessages.h"
#include "window/ControlHelpers.h"
#include "window/DayBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace darvona {

namespace {

// A plan that ends by a date is asked about three months on, to begin with.
constexpr int kProposedDays = 91;

// The box is owned by `parent`, so the dialog deletes it with itself.
DayBox* DateBox(const char* name, std::int32_t day, QWidget* parent) {
    auto* box = new DayBox(QString::fromLatin1(name), parent);
    box->setDay(day);
    return box;
}

} // namespace

// The proposed end date is `from` plus 91 days; for example, from day 1000 the "finish by" box
// starts at day 1091.
ReplanDialog::ReplanDialog(const StudyList& list, int row, std::int32_t from, bool english,
                           QWidget* parent)
    : QDialog(parent), m_list(list), m_row(row), m_english(english),
      m_from(DateBox("ReplanFrom", from, this)), m_keepPace(new QRadioButton(this)),
      m_until(new QRadioButton(this)),
      m_untilDate(DateBox("ReplanUntilDate", from + kProposedDays, this)),
      m_result(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("ReplanDialog"));
    setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    // Rows count from 0 but are shown from 1, so row 0 is titled "entry 1".
    setWindowTitle(english ? QStringLiteral("Re-plan entry %1").arg(row + 1)
                           : QStringLiteral("תכנון מחדש של רשומה %1").arg(row + 1));
    m_keepPace->setObjectName(QStringLiteral("ReplanKeepPace"));
    m_until->setObjectName(QStringLiteral("ReplanUntil"));
    m_result->setObjectName(QStringLiteral("ReplanResult"));
    m_result->setWordWrap(true);
    m_keepPace->setText(english ? "&Keep the pace" : "&שמירה על הקצב");
    m_until->setText(english ? "&Finish by:" : "&סיום עד:");
    // Keeping the pace is the starting choice, so the first request carries no end date.
    m_keepPace->setChecked(true);
    m_buttons->button(QDialogButtonBox::Ok)->setText(english ? "&Apply" : "&החל");
    m_buttons->button(QDialogButtonBox::Cancel)->setText(english ? "Cancel" : "ביטול");
    auto* form = new QFormLayout;
    auto* fromLabel = new QLabel(english ? "Go on &from:" : "&המשך מ:", this);
    // Making the text box the buddy sends the label's Alt key into the box itself.
    fromLabel->setBuddy(m_from->textBox());
    form->addRow(fromLabel, m_from);
    form->addRow(m_keepPace);
    form->addRow(m_until, m_untilDate);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_result);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every keystroke: a text that is no date shows why, and nothing can be applied.
    for (DayBox* box : {m_from, m_untilDate})
        connect(box->textBox(), &QLineEdit::textChanged, this, &ReplanDialog::preview);
    // Both radio buttons share this parent and are auto-exclusive, so choosing "keep the pace"
    // unchecks "finish by" and fires this signal as well.
    connect(m_until, &QRadioButton::toggled, this, &ReplanDialog::preview);
    // Called once here so the end-date box starts disabled and the first result is already shown.
    preview();
}

ReplanRequest ReplanDialog::request() const {
    ReplanRequest request;
    // A box with no date gives day 0; preview calls request only after both needed days have
    // parsed.
    request.from = m_from->day().value_or(0);
    // Without "finish by" the end date stays unset, which asks to keep the pace.
    if (m_until->isChecked())
        request.until = m_untilDate->day().value_or(0);
    return request;
}

// The result before it is applied: the amount per day and the new last study day, or why the
// entry cannot be re-planned so.
void ReplanDialog::preview() {
    // The end date can be edited only while "finish by" is chosen.
    m_untilDate->setEnabled(m_until->isChecked());
    bool ok = true;
    QString text;
    // An unreadable end date blocks Apply only while "finish by" is chosen; with the pace kept it
    // is ignored.
    if (!m_from->day() || (m_until->isChecked() && !m_untilDate->day())) {
        m_result->setText(m_english ? QStringLiteral("The date is not a date (day/month/year).")
                                    : QStringLiteral("התאריך אינו תאריך (יום/חודש/שנה)."));
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    try {
        const ReplanResult result = PreviewReplan(m_list, m_row, request());
        // With no last study day, the sentence ends with an empty date.
        const QString last = result.lastDay ? dayText(*result.lastDay) : QString();
        text =
            m_english
                ? QStringLiteral("%1 a day; the last study day is %2").arg(result.amount).arg(last)
                : QStringLiteral("%1 ליום; יום הלימוד האחרון: %2").arg(result.amount).arg(last);
    } catch (const PlanError& e) {
        // Only PlanError is turned into a message here; any other exception leaves preview.
        ok = false;
        text = fromUtf8(ErrorMessage(e, m_english));
    }
    m_result->setText(text);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

} // namespace darvona
