#pragma once

#include <QString>

namespace picker {

// The picker's own texts.
inline const QString kDirectoryNamePrompt = QStringLiteral("Enter Directory Name: ");
inline const QString kDirectoryPathLabel = QStringLiteral("Enter directory path:");
inline constexpr char kFilesLabel[] = "Files:";  // a plain string: the form's table uses it

}  // namespace picker
