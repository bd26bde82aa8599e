/*
 * Derives 16 hexadecimal digits from a directory's canonical path, so a symbolic link and its
 * target share one key.
 */
#include "platform/ProgramDirKey.h"

#include <QCryptographicHash>
#include <QDir>

namespace platform {

QString programDirKey(const QString& programDir) {
    const QByteArray path = QDir(programDir).canonicalPath().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
}

}  // namespace platform
