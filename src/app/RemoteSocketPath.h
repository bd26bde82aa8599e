#pragma once

#include <sys/types.h>
#include <QString>

namespace app {

/// A folder only this user may change: a real directory (not a link), owned by the user, that
/// neither group nor others may read, write or enter.
bool isPrivateFolder(const QString& path, uid_t user);

/// Where the running copy's socket for a program directory is: in $XDG_RUNTIME_DIR when that
/// is a private folder, else in a private folder "pastoro-UID" in the temporary directory
/// (made when `create` is set). Empty when there is no private folder to use.
QString remoteSocketPath(const QString& programDir, bool create);

}  // namespace app
