#pragma once

#include "format/OutputOptions.h"

#include <QString>

#include <memory>

class QSettings;

namespace darvona {

// What the window keeps between runs. The separator of the output options is not kept: it
// travels only in definitions files.
struct Preferences {
    bool OptLanguageHebrew = true; // "Language"
    QString Percent = "10";        // TxtEndDatePercent, kept as typed
    QString Days = "5";            // TxtEndDateDays, kept as typed
    bool OptEndDatePercent = true; // "OptEndDate": the percentage tolerance is chosen
    // "Format" (with "OptOutlook" and "ICalendar" for older versions), the seven column check
    // boxes, "Reminder", "Festivals", and the printed "PrintLayout" and "Paper" (0 or 1).
    OutputOptions output;
    // "OutsideIsrael": the festival setting new plans start with.
    bool OutsideIsrael = false;
    QString LastFolder; // "LastFolder": where the user last chose a file
    // "ReopenLastPlan": a start without a plan named opens the plan last saved or loaded.
    bool ReopenLastPlan = true;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The user's store: application "Darvona"; the keys live in its group "Properties".
std::unique_ptr<QSettings> OpenPreferenceStore();

// A missing or unreadable key keeps its default.
Preferences LoadSetting(QSettings& store);
void SaveCurrentSetting(QSettings& store, const Preferences& preferences);

} // namespace darvona
