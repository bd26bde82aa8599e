/*
 * Chooses a folder private to the effective user, checked anew on each call, and names the socket
 * in it by the program directory's key; an empty string means no folder passed.
 */
#include "app/RemoteSocketPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/ProgramDirKey.h"

namespace app {

namespace {

QString socketFolder(bool create) {
    const uid_t user = ::geteuid();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative path would depend on each process's working directory.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime, user)) {
        return runtime;
    }
    const QString own = QDir::tempPath() + QStringLiteral("/pastoro-%1").arg(user);
    // A folder from an earlier call makes mkdir fail harmlessly; the check below decides.
    if (create) {
        // Someone else may have made the name first: then the check below refuses it.
        ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
    }
    return isPrivateFolder(own, user) ? own : QString();
}

}  // namespace

bool isPrivateFolder(const QString& path, uid_t user) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    // Mode 0700 passes; 0750 leaves 0050 and fails.
    return S_ISDIR(info.st_mode) && info.st_uid == user &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString remoteSocketPath(const QString& programDir, bool create) {
    const QString folder = socketFolder(create);
    if (folder.isEmpty()) {
        return {};
    }
    return folder + QStringLiteral("/pastoro-%1.socket").arg(platform::programDirKey(programDir));
}

}  // namespace app
