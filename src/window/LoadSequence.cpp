/*
 * Runs the window's loading body and, unless the developer switch is on, catches any failure. A
 * caught failure is written to the error log under "Load-" and the last step the body named, with
 * a local timestamp, and run returns false.
 */
#include "window/LoadSequence.h"

#include "errors/PlanError.h"
#include "reporting/ErrorMessages.h"
#include "window/ErrorLog.h"
#include "window/FileLocations.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <system_error>

namespace darvona {

namespace {

// Builds a std::chrono local time from Qt's current local date and time to the second;
// milliseconds are dropped.
std::chrono::local_seconds LocalNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    using namespace std::chrono;
    return local_days{year{d.year()} / month{static_cast<unsigned>(d.month())} /
                      day{static_cast<unsigned>(d.day())}} +
           hours{t.hour()} + minutes{t.minute()} + seconds{t.second()};
}

} // namespace

LoadSequence::LoadSequence(bool MeUse, QString module, QString logFile)
    : m_MeUse(MeUse), m_module(std::move(module)), m_logFile(std::move(logFile)) {}

bool LoadSequence::run(const std::function<void(LoadSequence&)>& body) {
    if (m_MeUse) {
        // With the switch on, nothing is caught and a failure reaches the caller.
        body(*this);
        return true;
    }
    int number = 0;
    std::string description;
    try {
        body(*this);
        return true;
    } catch (const std::system_error& failure) {
        // Only a system error brings a number; every other failure is logged with 0.
        number = failure.code().value();
        description = failure.what();
    } catch (const PlanError& failure) {
        description = ErrorMessage(failure, true);
    } catch (const std::exception& failure) {
        description = failure.what();
    } catch (...) {
        description = "unknown failure";
    }
    // The user's data folder is made on the first failure, not on every start.
    QDir().mkpath(QFileInfo(m_logFile).absolutePath());
    LogError(ToFsPath(m_logFile), m_module.toStdString(), ("Load-" + m_step).toStdString(), number,
             description, LocalNow());
    return false;
}

} // namespace darvona
