/*
 * Loads the bundled regular and bold face files into Qt's application font database once, on the
 * first call to PrintFontFamily. It then returns the family name that Qt reports for them. A file
 * that cannot be opened or is not accepted by Qt throws a PlanError naming its path.
 */
#include "print/PrintFonts.h"

#include "errors/PlanError.h"

#include <QFile>
#include <QFontDatabase>

#include <array>
#include <cerrno>

namespace darvona::print {
namespace {

constexpr std::array<const char*, 2> kFaceFiles{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

QString LoadFace(const QString& path) {
    QFile file(path);
    // EACCES when the file exists but cannot be opened, ENOENT when it is not there at all.
    if (!file.open(QIODevice::ReadOnly))
        throw PlanError(ErrorCode::OpenFailed, {}, file.exists() ? EACCES : ENOENT)
            .at(path.toStdString());
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A negative id means Qt rejected the data. An id with no family names is treated the same
    // way; both throw ReadFailed with EINVAL.
    if (id < 0 || families.isEmpty())
        throw PlanError(ErrorCode::ReadFailed, {}, EINVAL).at(path.toStdString());
    return families.front();
}

QString LoadFaces() {
    QString family;
    // Every face file is loaded so that bold text has its own face. The family returned is the one
    // reported for the last file read.
    for (const char* face : kFaceFiles)
        family = LoadFace(QStringLiteral(DARVONA_PRINT_FONT_DIR "/") + QLatin1String(face));
    return family;
}

} // namespace

QString PrintFontFamily() {
    // Loaded on the first call only. If loading throws, the static is left unset and the next call
    // tries again.
    static const QString family = LoadFaces();
    return family;
}

} // namespace darvona::print
