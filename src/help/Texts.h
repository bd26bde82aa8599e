#pragma once

#include <QString>

namespace help {

/// The viewer's messages, shown in plain message boxes.
namespace texts {
inline const QString creatingHelpFile = QStringLiteral("Creating Help file");
inline const QString needTitle = QStringLiteral("You must provide a title");
inline const QString cantAppend = QStringLiteral("Can't open help for append");
inline const QString cantOpenHelp = QStringLiteral("Can't open help file");
inline const QString cantCreateHelp = QStringLiteral("Can't create help file");
inline const QString cantImport = QStringLiteral("Can't read the file to import");
inline const QString cantStartEditor = QStringLiteral("Can't start the text editor");
}  // namespace texts

}  // namespace help
