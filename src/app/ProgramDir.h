#pragma once

#include <QString>

namespace app {

/// The program's directory: --home when given (created when missing), else the folder of the
/// executable when it is writable and not an installed copy, else the per-user data folder.
/// Empty when none can be had.
QString resolveProgramDir(const QString& home);

/// The same rule for given folders. An installed copy is an executable in a bin folder beside
/// share/pastoro: it never keeps the user's files there, even when it may write there (root).
QString resolveProgramDir(const QString& home, const QString& executableDir,
                          const QString& dataDir);

/// Where resolveProgramDir would point, creating nothing: the folder a running copy uses.
QString locateProgramDir(const QString& home);
QString locateProgramDir(const QString& home, const QString& executableDir, const QString& dataDir);

}  // namespace app
