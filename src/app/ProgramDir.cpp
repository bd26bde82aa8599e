/*
 * Chooses the program's folder. locateProgramDir applies the rule and only looks at the disk;
 * resolveProgramDir takes its answer and creates the folder. The one-argument forms need a
 * QCoreApplication, which supplies the executable's folder.
 */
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
    const QString dir = locateProgramDir(home, executableDir, dataDir);
    // mkpath also succeeds for a folder that exists already.
    return !dir.isEmpty() && QDir().mkpath(dir) ? dir : QString();
}

QString locateProgramDir(const QString& home) {
    return locateProgramDir(home, QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString locateProgramDir(const QString& home, const QString& executableDir,
                         const QString& dataDir) {
    if (!home.isEmpty()) {
        // A relative path is taken from the current directory.
        return QDir(home).absolutePath();
    }
    // For /opt/x/bin this looks for /opt/x/share/pastoro.
    const bool installed =
        QFileInfo(QDir(executableDir).filePath(QStringLiteral("../share/pastoro"))).isDir();
    if (!installed && QFileInfo(executableDir).isWritable()) {
        return executableDir;
    }
    return dataDir;
}

}  // namespace app
