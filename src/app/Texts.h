#pragma once

#include <QString>

#include "app/FileError.h"
#include "platform/Text.h"

namespace app {

// What the start says in a message box.
inline constexpr platform::Text kOneCopyText{
    "app", QT_TRANSLATE_NOOP("app", "You may only run one copy of ")};  // + title
inline constexpr platform::Text kSetupFirstText{
    "app", QT_TRANSLATE_NOOP("app",
                             "The setup program must be executed first, and you may not setup into "
                             "the same directory!")};
/// Shown once when the settings can be neither read nor created.
inline constexpr platform::Text kSettingsNotSavedText{
    "app",
    QT_TRANSLATE_NOOP(
        "app",
        "The settings file can't be read or created in this folder. Pastoro starts with default "
        "settings, and changes to them will not be saved.")};
/// The same with why (%1: "permission denied").
inline constexpr platform::Text kSettingsNotSavedBecauseText{
    "app",
    QT_TRANSLATE_NOOP(
        "app",
        "The settings file can't be read or created in this folder (%1). Pastoro starts with "
        "default settings, and changes to them will not be saved.")};

/// Why a file could not be read or written (reasonText), in the language of the texts.
inline QString reasonWords(const std::error_code& error) {
    return QCoreApplication::translate("FileError", reasonText(error).c_str());
}

inline QString settingsNotSavedText(const QString& reason) {
    return reason.isEmpty() ? kSettingsNotSavedText : kSettingsNotSavedBecauseText.arg(reason);
}

}  // namespace app
