#pragma once

#include <QString>

#include "platform/Text.h"

namespace help {

// The viewer's messages, shown in plain message boxes.
inline constexpr platform::Text kCreatingHelpFileText{
    "help", QT_TRANSLATE_NOOP("help", "Creating Help file")};
inline constexpr platform::Text kNeedTitleText{
    "help", QT_TRANSLATE_NOOP("help", "You must provide a title")};
inline constexpr platform::Text kCantAppendText{
    "help", QT_TRANSLATE_NOOP("help", "Can't open help for append")};
inline constexpr platform::Text kNowUtf8Text{
    "help",
    QT_TRANSLATE_NOOP(
        "help", "The help file is now written in UTF-8 throughout, so it can hold the new topic")};
inline constexpr platform::Text kCantOpenHelpText{
    "help", QT_TRANSLATE_NOOP("help", "Can't open help file")};
inline constexpr platform::Text kCantCreateHelpText{
    "help", QT_TRANSLATE_NOOP("help", "Can't create help file")};
inline constexpr platform::Text kCantImportText{
    "help", QT_TRANSLATE_NOOP("help", "Can't read the file to import")};
inline constexpr platform::Text kCantStartEditorText{
    "help", QT_TRANSLATE_NOOP("help", "Can't start the text editor")};

// What a screen reader calls the viewer's window, whose title is the program's.
inline constexpr platform::Text kHelpWindowName{"help", QT_TRANSLATE_NOOP("help", "Pastoro help")};

// The Edit key's caption while the text editor runs: a second click takes the edited file in.
// (Plain strings in the form's translation context, so that its table can use them too.)
inline constexpr char kEditCaption[] = QT_TRANSLATE_NOOP("HelpForm", "Edit");
inline constexpr char kEditDoneCaption[] = QT_TRANSLATE_NOOP("HelpForm", "OK Fine");

}  // namespace help
