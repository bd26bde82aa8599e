#pragma once

#include <QString>

namespace app {

/// The program's directory: --home when given (created when missing), else the folder of the
/// executable when it is writable, else the per-user data folder. Empty when none can be had.
QString resolveProgramDir(const QString& home);

}  // namespace app
