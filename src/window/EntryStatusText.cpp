/*
 * Gives the study list's status and end-date texts for an entry, in Hebrew or English, with the
 * wording chosen by the entry's state.
 */
#include "window/EntryStatusText.h"

#include "window/Captions.h"
#include "window/ControlHelpers.h"

namespace darvona {

namespace {

QString behindText(int days, bool english) {
    if (days == 1)
        return inLanguage(english, "בפיגור של יום אחד", "behind by 1 day");
    // One day gets its own singular wording; any other count fills %1.
    return inLanguage(english, "בפיגור של %1 ימים", "behind by %1 days").arg(days);
}

} // namespace

QString EntryStatusText(const EntryStatus& status, int followedRow, bool english) {
    switch (status.state) {
    case EntryState::StudiesNothing:
        return {};
    case EntryState::NotStarted:
        if (followedRow >= 0)
            return inLanguage(english, "אחרי שורה %1", "after row %1").arg(followedRow + 1);
        return inLanguage(english, "טרם התחיל", "not started");
    case EntryState::OnTime:
        return inLanguage(english, "בזמן", "on time");
    case EntryState::Behind:
        return behindText(status.behindDays, english);
    case EntryState::Learned:
        return inLanguage(english, "נלמד", "learned");
    case EntryState::Finished:
        return inLanguage(english, "הסתיים", "finished");
    }
    // Reached only for a state outside the cases above, which gets empty text.
    return {};
}

QString EntryEndText(const EntryStatus& status) {
    return status.last ? dayText(*status.last) : QString();
}

} // namespace darvona
