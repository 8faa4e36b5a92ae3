#include "format/ScheduleFile.h"

#include "errors/PlanError.h"
#include "format/SafeFile.h"

#include <system_error>

namespace darvona {

Notes WriteScheduleFile(const std::filesystem::path& path, const std::filesystem::path& plan,
                        LineStore& store, const ScheduleRequest& request) {
    // Identity, not spelling: "./plan.lst", a link to it or a hard link all name the plan.
    std::error_code ignored;
    if (!plan.empty() && std::filesystem::equivalent(path, plan, ignored))
        throw PlanError(ErrorCode::TargetIsInput, {plan.string()}).at(path.string());
    SafeFile file(path, SafeFile::InPlace::WhenFolderIsLocked);
    try {
        FormatInfo(request.options.OptOutlook).write(file.stream(), store, request);
    } catch (PlanError& e) {
        e.at(path.string());
        throw;
    }
    file.commit();
    if (file.inPlace())
        return {Note(ErrorCode::WrittenInPlace).at(path.string())};
    return {};
}

} // namespace darvona
