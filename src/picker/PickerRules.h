#pragma once

#include <QString>
#include <QStringList>

namespace picker {

/// The request text that asks for a directory instead of a file.
inline const QString dirRequest = QStringLiteral("?dir");

/// The pattern used when a caller asks for a file without one.
inline constexpr char allFiles[] = "*.*";  // a plain string: the form's table uses it

/// What the dialog shows for a request, decided afresh at every activation.
struct ModeSetup {
    bool dirMode = false;
    QString patText;        ///< text for the pattern box
    QString label2Text;     ///< caption above the file list
    QString pickerPattern;  ///< the request as it stands afterwards (empty becomes "*.*")
};

/// Decides the mode for a request: exactly "?dir" is directory mode, anything else is a file
/// pattern, an empty one meaning "*.*".
ModeSetup decideMode(const QString& pickerPattern);

/// A directory as the dialog returns it: ending in exactly one "/" (the root is "/").
QString directoryResult(const QString& dir);

/// Joins a directory and a name with exactly one "/" between them.
QString joinPath(const QString& dir, const QString& name);

/// The file-name filters for a pattern text: patterns separated by ';' or blanks. "*.*" means
/// every file, with or without an extension, as it did on the old desktop; no pattern at all
/// also shows every file.
QStringList nameFilters(const QString& pattern);

}  // namespace picker
