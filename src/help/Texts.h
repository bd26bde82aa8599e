#pragma once

#include <QString>

namespace help {

// The viewer's messages, shown in plain message boxes.
inline const QString kCreatingHelpFileText = QStringLiteral("Creating Help file");
inline const QString kNeedTitleText = QStringLiteral("You must provide a title");
inline const QString kCantAppendText = QStringLiteral("Can't open help for append");
inline const QString kNowUtf8Text = QStringLiteral(
    "The help file is now written in UTF-8 throughout, so it can hold the new topic");
inline const QString kCantOpenHelpText = QStringLiteral("Can't open help file");
inline const QString kCantCreateHelpText = QStringLiteral("Can't create help file");
inline const QString kCantImportText = QStringLiteral("Can't read the file to import");
inline const QString kCantStartEditorText = QStringLiteral("Can't start the text editor");

// What a screen reader calls the viewer's window, whose title is the program's.
inline const QString kHelpWindowName = QStringLiteral("Pastoro help");

// The Edit key's caption while the text editor runs: a second click takes the edited file in.
// (Plain strings, so that the form's table can use them too.)
inline constexpr char kEditCaption[] = "Edit";
inline constexpr char kEditDoneCaption[] = "OK Fine";

}  // namespace help
