#include "app/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QString resolveProgramDir(const QString& home) {
    if (!home.isEmpty()) {
        const QString dir = QDir(home).absolutePath();
        return QDir().mkpath(dir) ? dir : QString();
    }
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeDir).isWritable()) {
        return exeDir;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return !data.isEmpty() && QDir().mkpath(data) ? data : QString();
}

}  // namespace app
