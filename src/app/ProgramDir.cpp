#include "app/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QString resolveProgramDir(const QString& home) {
    return resolveProgramDir(home, QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString resolveProgramDir(const QString& home, const QString& executableDir,
                          const QString& dataDir) {
    if (!home.isEmpty()) {
        const QString dir = QDir(home).absolutePath();
        return QDir().mkpath(dir) ? dir : QString();
    }
    const bool installed =
        QFileInfo(QDir(executableDir).filePath(QStringLiteral("../share/pastoro"))).isDir();
    if (!installed && QFileInfo(executableDir).isWritable()) {
        return executableDir;
    }
    return !dataDir.isEmpty() && QDir().mkpath(dataDir) ? dataDir : QString();
}

}  // namespace app
