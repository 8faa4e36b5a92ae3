/*
 * Flashes a widget's chosen palette roles green by attaching a Flasher to it as a child named
 * "flash", so a second request finds that Flasher and restarts it instead of stacking another. The
 * Flasher saves the palette when it is created. Its timer then steps through kSteps phases, green
 * on the even ones, and at the end it restores the palette and deletes itself.
 */
#include "window/Flash.h"

#include <QTimer>
#include <QWidget>

#include <vector>

namespace darvona {

namespace {

// Green, normal, green, normal, green, normal.
constexpr int kSteps = 6;
constexpr int kStepMilliseconds = 100;
const QString kFlasherName = QStringLiteral("flash");

// Lives as a child of the flashing widget for the length of the flash.
class Flasher : public QObject {
  public:
    Flasher(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles)
        : QObject(widget), m_widget(widget), m_roles(roles),
          m_ownPalette(widget->testAttribute(Qt::WA_SetPalette)), m_original(widget->palette()) {
        setObjectName(kFlasherName);
        m_timer.setInterval(kStepMilliseconds);
        connect(&m_timer, &QTimer::timeout, this, &Flasher::step);
        restart();
    }

    // Restarting keeps the palette and roles saved at creation, so a restart in mid-flash never
    // saves green as the original.
    void restart() {
        m_step = 0;
        show(true);
        m_timer.start();
    }

  private:
    // From restart, step 0 is green; ticks 1 to 5 go normal, green, normal, green, normal, and
    // tick 6 restores the palette and ends, about 600 ms in all.
    void step() {
        ++m_step;
        if (m_step < kSteps) {
            show(m_step % 2 == 0);
            return;
        }
        show(false);
        deleteLater();
    }

    void show(bool green) {
        if (!green) {
            m_widget->setPalette(m_ownPalette ? m_original : QPalette());
            return;
        }
        QPalette palette = m_original;
        for (QPalette::ColorRole role : m_roles)
            palette.setColor(role, Qt::green);
        m_widget->setPalette(palette);
    }

    QWidget* m_widget;
    std::vector<QPalette::ColorRole> m_roles;
    bool m_ownPalette;
    QPalette m_original;
    QTimer m_timer;
    int m_step = 0;
};

} // namespace

void Flash(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles) {
    if (auto* running = widget->findChild<QObject*>(kFlasherName, Qt::FindDirectChildrenOnly)) {
        static_cast<Flasher*>(running)->restart();
        return;
    }
    new Flasher(widget, roles);
}

} // namespace darvona
