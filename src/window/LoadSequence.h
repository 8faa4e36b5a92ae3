#pragma once

#include <QString>

#include <functional>

namespace darvona {

// The window's loading as a sequence of named steps. With the developer switch off a failure
// is written to the error log as "Load-" and the step's name, and the loading ends there; with
// it on, failures are not caught, so a developer sees them where they happen.
class LoadSequence {
  public:
    LoadSequence(bool MeUse, QString module, QString logFile);

    // Names the step that runs from here on.
    void step(const QString& name) { m_step = name; }
    const QString& currentStep() const { return m_step; }

    // Runs the loading; false when it failed and was logged.
    bool run(const std::function<void(LoadSequence&)>& body);

  private:
    bool m_MeUse;
    QString m_module;
    QString m_logFile;
    QString m_step;
};

} // namespace darvona
