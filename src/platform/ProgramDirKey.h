#pragma once

#include <QString>

namespace platform {

/// A short name for a program directory, the same for every spelling of its path (links
/// resolved): the one-copy lock and the command line's socket are named after it.
QString programDirKey(const QString& programDir);

}  // namespace platform
