#pragma once

#include <QMenu>
#include <QStringList>

namespace darvona {

// The file menu's list of the plans last saved or loaded, the latest first, kept between runs in
// the preferences ("RecentPlans"). Choosing one asks the window to load it.
class RecentPlans : public QMenu {
    Q_OBJECT
  public:
    static constexpr int kMostShown = 8;

    explicit RecentPlans(QWidget* parent = nullptr);

    QStringList plans() const { return m_plans; }
    // A plan just saved or loaded goes first.
    void add(const QString& path);
    void remove(const QString& path);
    void applyLanguage(bool english);

  signals:
    void chosen(const QString& path);

  private:
    void showPlans();
    void store() const;

    QStringList m_plans;
};

} // namespace darvona
