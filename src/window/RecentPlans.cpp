#include "window/RecentPlans.h"

#include "window/BidiText.h"
#include "window/Captions.h"
#include "window/Preferences.h"

#include <QDir>
#include <QSettings>

namespace darvona {

namespace {

const QString kKey = QStringLiteral("Properties/RecentPlans");

} // namespace

RecentPlans::RecentPlans(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("MnuRecent"));
    m_plans = OpenPreferenceStore()->value(kKey).toStringList().mid(0, kMostShown);
    showPlans();
}

void RecentPlans::add(const QString& path) {
    const QString plan = QDir::cleanPath(path);
    m_plans.removeAll(plan);
    m_plans.prepend(plan);
    m_plans = m_plans.mid(0, kMostShown);
    store();
    showPlans();
}

void RecentPlans::remove(const QString& path) {
    m_plans.removeAll(QDir::cleanPath(path));
    store();
    showPlans();
}

void RecentPlans::applyLanguage(bool english) {
    applyCaptions({{this, "קבצים &אחרונים", "&Recent files"}}, english);
}

// Each plan by its number, a key of its own, and its path, which reads left to right in a
// Hebrew menu as well.
void RecentPlans::showPlans() {
    clear();
    for (int i = 0; i < m_plans.size(); ++i) {
        const QString& plan = m_plans[i];
        QString shown = QDir::toNativeSeparators(plan);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&")); // not a key of its own
        QAction* action = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(isolatedPath(shown)));
        connect(action, &QAction::triggered, this, [this, plan] { emit chosen(plan); });
    }
    setEnabled(!m_plans.isEmpty());
}

void RecentPlans::store() const {
    OpenPreferenceStore()->setValue(kKey, m_plans);
}

} // namespace darvona
