#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace darvona {

// The window's bottom row: the help label, the developers' language buttons, a run's progress
// and its stop button, and the four commands at the row's end as in a dialog (create the
// schedule, load and save the definitions, exit).
class CommandBar : public QWidget {
    Q_OBJECT
  public:
    explicit CommandBar(QWidget* parent = nullptr);

    // The captions, and the language button of the language shown.
    void applyLanguage(bool english);
    // Developers also get the language as buttons.
    void setDeveloperMode(bool on);
    // Creating and saving need a plan with entries.
    void setPlanCommandsEnabled(bool enabled);
    // During a schedule run only the stop button works, and it takes the focus.
    void setRunning(bool running);
    // The progress as n copies of "I" and as a bar; n < 0 hides both.
    void showProgress(int n);
    // The pointer moving over this background takes the help label's underline away too, as
    // over the row's own.
    void watchBackground(QWidget* background);

  signals:
    void runClicked();
    void stopClicked();
    void openClicked();
    void saveClicked();
    void exitClicked();
    void helpClicked();
    void languageChosen(bool english);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addCommandButtons();
    void OptLanguage_Click(int Index);
    void setHelpUnderline(bool underline);
    void showEnabling();

    bool m_hasPlan = false;
    bool m_running = false;
    QLabel* m_help;
    std::array<QRadioButton*, 2> m_language{};
    QLabel* m_progressText;
    QProgressBar* m_progress;
    QPushButton* m_stop;
    QPushButton* m_run;
    QPushButton* m_open;
    QPushButton* m_save;
    QPushButton* m_exit;
};

} // namespace darvona
