/*
 * Reads and writes the window's preferences key by key in the Properties group of a QSettings
 * store. Each loader leaves its target untouched when the key is missing or does not parse, so the
 * defaults in Preferences survive. Saving writes every key back as text, booleans as
 * "True"/"False" or "1"/"0", and then syncs the store.
 */
#include "window/Preferences.h"

#include "format/ScheduleFormats.h"

#include <QSettings>

#include <optional>

namespace darvona {

namespace {

const QString kGroup = QStringLiteral("Properties");

// "True" or any non-zero number is true, "False" or zero is false; anything else is unreadable.
std::optional<bool> ReadBool(const QSettings& store, const QString& key) {
    const QVariant value = store.value(key);
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    // Any non-zero number counts as true, "-1" and "0.5" included, and "0" is false. This is how
    // the check boxes stored as 1 or 0 read back.
    const double number = text.toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number != 0;
}

void Load(const QSettings& store, const QString& key, bool& target) {
    if (const auto value = ReadBool(store, key))
        target = *value;
}

void Load(const QSettings& store, const QString& key, QString& target) {
    const QVariant value = store.value(key);
    if (value.isValid())
        target = value.toString();
}

// "Format" holds the format's stored code from the table of formats. Without it, "OptOutlook"
// tells the personal format from the other two, "ICalendar" the calendar file from the
// calendar-import CSV.
void LoadFormat(const QSettings& store, ScheduleFormat& target) {
    QString code;
    Load(store, "Format", code);
    bool isNumber = false;
    // A number stored under "Format" settles the format outright; the older keys are not
    // consulted.
    const int stored = code.toInt(&isNumber);
    if (isNumber) {
        target = FormatFromStoredCode(stored);
        return;
    }
    // Without "Format", each flag starts from the current target, so a missing older key keeps
    // what the default implies. With target Personal and only "ICalendar" = True stored, personal
    // stays true and the format stays Personal.
    bool personal = target == ScheduleFormat::Personal;
    bool iCalendar = target == ScheduleFormat::ICalendar;
    Load(store, "OptOutlook", personal);
    Load(store, "ICalendar", iCalendar);
    // The personal flag outranks the calendar-file flag; with neither set, the result is the
    // calendar-import CSV.
    if (personal)
        target = ScheduleFormat::Personal;
    else
        target = iCalendar ? ScheduleFormat::ICalendar : ScheduleFormat::CalendarImport;
}

// Minutes before the study, or empty for none.
void LoadReminder(const QSettings& store, std::optional<int>& target) {
    QString text;
    Load(store, "Reminder", text);
    bool isNumber = false;
    const int minutes = text.trimmed().toInt(&isNumber);
    // Blank text clears the reminder, and so does a missing key, which reads as empty. A
    // non-number, or a number outside 0 to kMaxReminderMinutes, leaves the earlier value.
    if (text.trimmed().isEmpty())
        target.reset();
    else if (isNumber && minutes >= 0 && minutes <= kMaxReminderMinutes)
        target = minutes;
}

// The printed layout and paper by their numbers; another number keeps the default.
template <typename Choice>
void LoadChoice(const QSettings& store, const QString& key, Choice& target, Choice other) {
    QString text;
    Load(store, key, text);
    // The text is matched against the number of the one alternative only. Any other text, the
    // default's own number included, leaves target as it was.
    if (text.trimmed() == QString::number(static_cast<int>(other)))
        target = other;
}

// Both forms read back through ReadBool: these words through its text branch, and CheckText's 1
// and 0 through its number branch.
QString BoolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
QString CheckText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

std::unique_ptr<QSettings> OpenPreferenceStore() {
    return std::make_unique<QSettings>(QStringLiteral("Darvona"), QStringLiteral("Darvona"));
}

Preferences LoadSetting(QSettings& store) {
    Preferences result;
    // Every key below is relative to the Properties group until endGroup.
    store.beginGroup(kGroup);
    Load(store, "Language", result.OptLanguageHebrew);
    Load(store, "OptEndDate", result.OptEndDatePercent);
    Load(store, "Percent", result.Percent);
    Load(store, "Days", result.Days);
    Load(store, "LastFolder", result.LastFolder);
    OutputOptions& out = result.output;
    LoadFormat(store, out.OptOutlook);
    LoadReminder(store, out.reminderMinutes);
    Load(store, "WeekDay", out.ChkWeekDay);
    Load(store, "HDate", out.ChkHDate);
    Load(store, "LDate", out.ChkLDate);
    Load(store, "Time", out.ChkTime);
    Load(store, "During", out.ChkDuring);
    Load(store, "SeferName", out.ChkSeferName);
    Load(store, "Grouping", out.ChkGrouping);
    Load(store, "Festivals", out.ChkFestivals);
    LoadChoice(store, "PrintLayout", out.printLayout, PrintLayout::Agenda);
    LoadChoice(store, "Paper", out.paper, PaperSize::Letter);
    Load(store, "OutsideIsrael", result.OutsideIsrael);
    Load(store, "ReopenLastPlan", result.ReopenLastPlan);
    store.endGroup();
    return result;
}

void SaveCurrentSetting(QSettings& store, const Preferences& preferences) {
    const OutputOptions& out = preferences.output;
    store.beginGroup(kGroup);
    store.setValue("Language", BoolText(preferences.OptLanguageHebrew));
    store.setValue("Percent", preferences.Percent);
    store.setValue("Days", preferences.Days);
    store.setValue("OptEndDate", BoolText(preferences.OptEndDatePercent));
    // "OptOutlook" stays what older versions read: true for the personal format only.
    store.setValue("OptOutlook", BoolText(out.personal()));
    // Written alongside "Format" so a reader that lacks it can still tell the calendar file from
    // the CSV.
    store.setValue("ICalendar", BoolText(out.OptOutlook == ScheduleFormat::ICalendar));
    store.setValue("Format", QString::number(FormatInfo(out.OptOutlook).storedCode));
    // No reminder is written as an empty string, which LoadReminder reads back as none.
    store.setValue("Reminder",
                   out.reminderMinutes ? QString::number(*out.reminderMinutes) : QString());
    store.setValue("WeekDay", CheckText(out.ChkWeekDay));
    store.setValue("HDate", CheckText(out.ChkHDate));
    store.setValue("LDate", CheckText(out.ChkLDate));
    store.setValue("Time", CheckText(out.ChkTime));
    store.setValue("During", CheckText(out.ChkDuring));
    store.setValue("SeferName", CheckText(out.ChkSeferName));
    store.setValue("Grouping", CheckText(out.ChkGrouping));
    store.setValue("Festivals", CheckText(out.ChkFestivals));
    store.setValue("PrintLayout", QString::number(static_cast<int>(out.printLayout)));
    store.setValue("Paper", QString::number(static_cast<int>(out.paper)));
    store.setValue("OutsideIsrael", CheckText(preferences.OutsideIsrael));
    store.setValue("LastFolder", preferences.LastFolder);
    store.setValue("ReopenLastPlan", BoolText(preferences.ReopenLastPlan));
    store.endGroup();
    // sync flushes the keys to permanent storage now rather than when the store is destroyed.
    store.sync();
}

} // namespace darvona
